#pragma once

#include "economy/buildings/building_tabs_panel.hpp"

namespace gw {

/// The Benefit Center's panel: the two login calendars and the main missions.
class BenefitRewardControl : public Singleton<BenefitRewardControl, BuildingTabsPanel> {
public:
    static constexpr int dailyTab = 0;
    static constexpr int weeklyTab = 1;
    static constexpr int missionTab = 2;

    /// Stamps a tick from the middle of the screen onto a world position.
    void PlayVIconAnim(Vec2 to, Action onDone);

protected:
    void OnCreate() override;
};

}  // namespace gw
