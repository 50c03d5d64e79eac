#pragma once

#include <array>

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;

/// One kind of boost on the board.
struct RunningTechInfor {
    Handle<Object> obj;
    Handle<Text> valueText;
    Handle<Text> timeText;
};

/// The HUD's drawer that lists the running boosts.
class TechInforBoard : public Component {
public:
    /// A row has been tapped.
    Event<CardTechType> OnClickItemInListTech;

    /// By CardTechType.
    std::array<RunningTechInfor, cardTechTypeCount> listRunningTechInfor;

    /// Opens for a few seconds, unless it is open.
    void AutoExpandTechInforBoard();
    /// Marks a row while a stored card of its kind could be started.
    void OnHasCardAvailableRun(CardTechType type, bool has);

protected:
    void OnCreate() override;

private:
    void OnClickExpandTechInforBtn();
    void SetExpanded(bool expanded);
    void SetArrow();
    void SlideTo(float x, float velocity);
    void AnimShowUI();
    void DisplayUI(bool shown);

    Handle<Object> iconTechBoard;
    Handle<Object> arrow;
    bool isOpenTechInforBoard = false;
    TaskHandle autoClose;
};

}  // namespace gw
