#pragma once

#include "economy/cards/reward_card.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class PanelStoreTech;
class TabRow;

/// The Tech Center's panel: the research machine, and then a tab of boost cards for each type.
class ItemStoreManager : public Singleton<ItemStoreManager, FullSizePanel> {
public:
    static constexpr int researchTab = 0;
    static constexpr int tabCount = 1 + cardTechTypeCount;

    /// With the tab, each time one is chosen.
    static inline Event<int> OnDisplayPanel;

    static constexpr int TabOf(CardTechType type) { return static_cast<int>(type) + 1; }

    void OpenOnTab(int tab);
    void DisplayPanel(int tab);

protected:
    void OnCreate() override;

private:
    void ShowTab(int tab);
    /// Free spins for the research tab, and unseen cards for the others.
    static int NewsOn(int tab);
    void UpdateBadges();

    Handle<TabRow> tabs;
    Handle<Object> researchPage;
    Handle<PanelStoreTech> panelStore;
};

}  // namespace gw
