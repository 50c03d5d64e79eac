#pragma once

#include <memory>

#include "core/toolbox/number_notification.hpp"
#include "economy/buildings/construction.hpp"

namespace gw {

class AnimBuildTwControl;
class FullSizePanel;

/// A building on the home map: a construction site until it is built, and then the door to a full-screen panel.
class BuildingManager : public Construction {
public:
    // The published effects. They are set on each arrival at home and by each upgrade, and hold in every scene.

    /// Percent off the price of soldiers' upgrades.
    static inline float decreaseUpgradeMoneyBarrack = 0;
    /// Percentage points that move from the commonest to the rarest research card.
    static inline float increaseResearchRateTechCenter = 0;
    /// Added to every rate of the slot machine.
    static inline float increaseWinningChanceSurvivorBar = 0;
    /// Diamonds added to the daily reward.
    static inline int increaseRewardValueBenefit = 0;
    /// Percent added to the online reward.
    static inline int increaseOnlineRewardGiftStore = 0;
    /// Percent added to the wall's hit points.
    static inline float increaseHpWallMainBuilding = 0;

    const BuildingType twType;
    /// What a tap opens. The panel puts itself here as it is created.
    Handle<FullSizePanel> twPanel;
    /// The panel's badge counters. The marker shows while any below `towerNote` counts something.
    NumberNotification notifControl;
    std::shared_ptr<NumberNotification::Note> towerNote;

    explicit BuildingManager(BuildingType type) : Construction(ConstructionType::Of(type)), twType(type) {}

    static void SetEffectBuilding(BuildingType type, float value);

    /// Shows the building, or its site if it has not been built.
    virtual void SetupTw(bool animate);
    /// Opens the sheet that offers to build it.
    void OnClickBuildTw();

    TextData DescripEffect() const override;
    std::vector<UpgradeDetail> UpgradedDetail() const override;

protected:
    void OnCreate() override;
    void OnTap() override;
    void ShowBuilding();

private:
    void OnClickBuyBuilding();
    void SetAnimNoticeState(bool on);
    Task AnimNoticeIcon();

    Handle<AnimBuildTwControl> site;
    TaskHandle animSwingIcon;
};

/// The Xmas Tree. It is never built, and stands only while the wheel event runs.
class EventBuilding : public BuildingManager {
public:
    EventBuilding() : BuildingManager(BuildingType::Event) {}

    /// Stands it up for the rest of this visit.
    void Appear();
    void SetupTw(bool) override {}
};

}  // namespace gw
