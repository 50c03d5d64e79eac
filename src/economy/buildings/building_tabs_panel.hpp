#pragma once

#include <memory>
#include <vector>

#include "core/toolbox/number_notification.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class BuildingManager;
class Button;
class TabRow;
enum class BuildingType;

/// The panel of a building that also has a button on the HUD. The tab row `tabs` chooses among the children of `pages`,
/// and whatever is counted below a tab's note shows on the tab, on the building and on that button.
///
/// A page's component stands on the panel's root, after this one.
class BuildingTabsPanel : public FullSizePanel {
public:
    /// With the tab, each time one is shown.
    Event<int> OnOpenPanel;

    /// Its `notifControl` holds the panel's notes.
    Handle<BuildingManager> building;
    std::vector<std::shared_ptr<NumberNotification::Note>> tabNotes;
    Handle<TabRow> tabs;

    /// Opens it on the tab that was shown last.
    void OpenPanel(bool anim = true) override;
    void OpenOnTab(int tab);
    void DisplayContentReward(int tab);

protected:
    /// For `OnCreate`, after the base's.
    void InitPanel(BuildingType type, Button* hudBtn);

private:
    void InitNote(Handle<Object> hudBtn);
    void ShowTab(int tab);

    Handle<Object> pages;
    Handle<Object> tabEffImage;
};

}  // namespace gw
