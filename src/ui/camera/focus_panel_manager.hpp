#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// The spotlight: darkens the map and the HUD but for one hole. A tap on it dismisses it, and a tap in the hole also
/// reaches what lies there. It goes out when a scene is left.
class FocusPanelManager : public Singleton<FocusPanelManager> {
public:
    /// The hole's centre is `pos` from the anchor `vtNeo`, in fractions of the screen. `onDone` follows the fade-in.
    static void SetFocusDarkPanel(Vec2 pos, Vec2 vtNeo, float height, float width, Action onDone = {});
    /// Does nothing, and does not call back, while it is hidden.
    static void SetOffFocusDarkPanel(Action onDone = {});
    /// Takes the camera to a world point, then zooms in and opens a hole over it. `deltaHigh` shifts the framing.
    static void SetFocusObject(Vec2 focusedObjPos, Action onDone = {}, int deltaHigh = 0);
    static bool IsShown() { return Instance->focusPanel->IsActiveSelf(); }

protected:
    void OnCreate() override;

private:
    void OnPress(const Object* pressed);
    void HideAtOnce();

    /// The hole, with the darkness hung round it.
    Handle<Object> focusPanel;
};

}  // namespace gw
