#pragma once

#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A node of the tree of full-screen panels: a screen, or a tab of one. Its parent is the nearest one above it in the
/// layout. Derive from `Singleton<MyPanel, FullSizePanel>`.
class FullSizePanel : public Component {
public:
    /// Just before it opens (true) or closes.
    Event<bool> OnChangeStatePanel;

    /// The window: the only part that hides.
    Handle<Object> panel;

    bool IsOpen() const { return isOpen; }

    /// Opens its first tab, or itself if it has none, and every node above.
    virtual void OpenPanel(bool anim = true);
    /// Closes it, its direct children, and the nodes above that are left with no open child.
    virtual void ClosePanel();
    /// Each time it opens, and each time it is uncovered.
    virtual void ShowPanel() {}
    /// Each time it closes, and once or more when it is about to be covered.
    virtual void HidePanel() {}

    /// The leaf below it that the player sees, or null.
    FullSizePanel* LastChildOpen();

protected:
    /// An override calls this first.
    void OnCreate() override;

private:
    FullSizePanel* LastChildClose();
    /// Whether any direct child is open.
    bool CheckOpen() const;
    void ActiveSelf(bool anim);
    void DeactiveSelf();
    /// Tabs stand beside the window, so that they stay active, and have to be hidden with it.
    void ShowWindows(bool show);

    Handle<FullSizePanel> parentPanel;
    std::vector<Handle<FullSizePanel>> childrenPanelList;
    bool isOpen = false;
};

}  // namespace gw
