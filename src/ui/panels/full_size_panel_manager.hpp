#pragma once

#include "ui/panels/full_size_panel.hpp"

namespace gw {

/// The root of a scene's full-screen panels, which holds the map still while any is open. Template: `panel-tree`.
class FullSizePanelManager : public Singleton<FullSizePanelManager, FullSizePanel> {
public:
    static inline Event<> OnHasPanelClose;
    static inline Event<FullSizePanel*> BeforeHasPanelOpen;
    /// For the HUD: show or hide it at once, and bring it in with its animation.
    static inline Event<bool> DisplayAllUI;
    static inline Event<> AnimShowAllUI;

    /// False also in a scene that has no panels.
    static bool IsAnyOpen() { return Instance && Instance->IsOpen(); }
    /// Closes the leaf that the player sees, if there is one.
    static void Back(bool isSound);

protected:
    void OnCreate() override;

private:
    void ActionOnChangeStatePanel(bool opens);
    void ActionOnHasPanelClose();
    void ActiveBeforeHasPanelOpen(FullSizePanel* opening);
};

}  // namespace gw
