#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Slides a part of the home interface between its `pos` and its `hidden-pos`, off the screen, with the rest.
class HudSlide : public Component {
public:
    /// It has slid all the way in.
    Event<> OnArrive;

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void AnimShowUI();
    void AnimHideUI();
    void DisplayUI(bool shown);

    Vec2 shownPos{0, 0};
    Vec2 hiddenPos{0, 0};
};

}  // namespace gw
