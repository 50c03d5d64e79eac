#pragma once

#include "economy/buildings/building_tabs_panel.hpp"

namespace gw {

class OnlineRewardControl;

/// The Gift Store's panel: card packs for an ad, an online gift, and potions for diamonds.
class GiftStoreControl : public Singleton<GiftStoreControl, BuildingTabsPanel> {
public:
    static constexpr int cardTab = 0;
    static constexpr int diamondTab = 2;
    static constexpr int potionTab = 3;

    /// Counts a gift box on its tab while it is open, and on an event's note too unless that is null.
    void CountOnlReward(OnlineRewardControl* box, int tab, std::shared_ptr<NumberNotification::Note> eventNote);

protected:
    void OnCreate() override;
};

/// The store's tab that is all one gift box, with a view of what it will hold.
class DiamondGiftControl : public Component {
protected:
    void OnCreate() override;

private:
    void ShowContents();

    Handle<OnlineRewardControl> onlReward;
};

}  // namespace gw
