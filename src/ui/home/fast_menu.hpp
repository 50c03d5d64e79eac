#pragma once

#include <array>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The home scene's menu button, which unfolds four shortcuts.
class FastMenu : public Singleton<FastMenu> {
public:
    /// The last shortcut has come out.
    Event<> OnListOpen;

    Handle<Button> fastMenuBtn;
    /// World map, city buildings, barracks, benefits. A tap on one folds the menu before any other listener hears.
    std::array<Handle<Button>, 4> listFastBtn;

protected:
    void OnCreate() override;
    void OnStart() override { StartTask(EffectFastBtn()); }

private:
    void OnClickFastMenuBtn();
    void OnClickCloseListBtn();
    void SetOpen(bool open);
    Task MoveButtons(bool open);
    Task EffectFastBtn();

    Handle<Object> catchArea;
    bool isOpen = false;
};

}  // namespace gw
