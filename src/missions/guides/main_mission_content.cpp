/*
 * Turns a mission's task into a finger that leads the player through the home scene. Go picks a
 * guide by the kind of task; several guides point at a building first, wait for its panel to open
 * and then point at a button inside, as a chain of EndOn callbacks. Beginning one guide ends the
 * one on show. Besides these, a hint to collect products starts by itself after the first factory,
 * and a zombie level waits in a static value until KillZombiesGuide3 takes it.
 */
#include "missions/guides/main_mission_content.hpp"

#include <algorithm>

#include "army/barrack/barrack_upgrade_display.hpp"
#include "economy/boosts/item_store_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/upgrade_lv_tw.hpp"
#include "economy/buildings/upgraded_construction_manager.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "economy/gold_mine/gold_mine_upgrade_view.hpp"
#include "economy/resources/resource_house_manager_base.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "events/gift_store/tech_gift_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "social/worldmap/search_world_map_panel.hpp"
#include "ui/home/fast_menu.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel_manager.hpp"
#include "ui/widgets/map_label.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

/// Interface units that the ring and the hand take below and left of a bubble's bottom left corner, and the ring above
/// and right of it.
constexpr float handReach = 240;
constexpr float ringReach = 120;

/// Whether a finger at a bubble's corner would be seen whole: within the screen's edges and clear of the HUD.
bool IsInClearView(const Object& bubble) {
    const Vec2 corner = bubble.ToScreen().Bounds(bubble.LocalRect()).min;
    // A corner at (500, 400) gives a reach from (260, 160) to (620, 520).
    const Rect reach{corner - handReach, corner + ringReach};
    const Rect screen{{0, 0}, screenSize};
    // The reach is an upright rectangle, so it lies within the screen when two opposite corners
    // do.
    if (!screen.Contains(reach.min) || !screen.Contains(reach.max)) return false;
    return std::ranges::none_of(HudShelter::Areas(), [&](const Rect& area) { return area.Overlaps(reach); });
}

/// Points at a building until its panel opens.
void LeadInto(Guide& guide, BuildingType type, Action next = {}) {
    const BuildingManager* building = ConstructionManager::GetBuilding(type);
    // EndOn clears the finished step before it runs `next`, which may therefore point the same
    // guide at something new.
    guide.PointInCity(building->GetObject()).EndOn(building->twPanel->OnChangeStatePanel, std::move(next));
}

}  // namespace

void MainMissionContent::OnCreate() {
    GoldMineControl::OnHasNewFactory.Subscribe(this, [this] {
        // The first chapter ends with the first factory built.
        if (MissionDataManager::Instance->mainData->currentMainMissionChapter == 0) isCollectDue = true;
    });
    // The flag only makes the hint due. The finger waits for a product, and each further product
    // is another chance until the player has collected one.
    GoldMineControl::OnProductWaiting.Subscribe(this, &MainMissionContent::CollectGuide);
    // However the player collects, the finger has nothing more to teach.
    GoldMineControl::OnCollected.Subscribe(this, [this] {
        // Cleared along with the finger, or the next product would bring the hint back.
        isCollectDue = false;
        collect.SetOff();
    });
}

// Leaves isCollectDue set, so a finger that timed out can return with a later product. It needs no
// EndOn, since OnCollected sets it off.
void MainMissionContent::CollectGuide(GoldFactoryControl* factory) {
    Button* bubble = factory->Bubble();
    // Another guide is under way, or the bubble is at the screen's edge or under the HUD: the next product, here or at
    // another factory, will come soon enough.
    if (!isCollectDue || Guide::IsGuiding() || !IsInClearView(*bubble->GetObject())) return;
    // A ring of its own, as on the map: the bubble is smaller than the finger.
    collect.PointOnMap(bubble->GetObject());
}

bool MainMissionContent::HasGuide(MissionTask task) {
    if (task.kind == MissionKind::buildFactory) return GoldFactoryDataManager::NumberFactory() < factorySlotCount;
    return task.kind != MissionKind::exploitDiamond;
}

void MainMissionContent::Go(MissionTask task) {
    // The number is read both ways before the kind is known. Only the reading that fits the case
    // is used; for other kinds it is a line, a tier or a zombie level.
    const auto buildingType = static_cast<BuildingType>(task.number);
    const auto houseType = static_cast<ResourceHouseType>(task.number);
    switch (task.kind) {
        case MissionKind::buildBuilding:
            return BuildGuide(ConstructionManager::GetBuilding(buildingType));
        case MissionKind::buildFactory:
            return BuildGuide(GoldMineControl::Instance->nextGoldFactory);
        case MissionKind::upgradeFactoryLine:
            return UpgradeLineGuide(task.number);
        case MissionKind::upgradeFactoryTier:
            return UpgradeTierGuide(task.number);
        case MissionKind::exploitDiamond:
            return;
        case MissionKind::winSlotMachine:
            return LeadInto(slotMachine, BuildingType::Survivor);
        case MissionKind::buyResource:
            return BuyResourceGuide(houseType);
        case MissionKind::upgradeBuilding:
            return UpgradeConstructionGuide(ConstructionType::Of(buildingType));
        case MissionKind::upgradeResHouse:
            return UpgradeConstructionGuide(ConstructionType::Of(houseType));
        case MissionKind::upgradeSoliders:
            return UpgradeArmiesGuide(true);
        case MissionKind::upgradeHeavyTank:
            return UpgradeArmiesGuide(false);
        case MissionKind::spinFree:
            return TechGuide(LuckyTreasureControl::Instance->researchBtn);
        case MissionKind::killZombie:
            return KillZombiesGuide(task.number);
    }
}

void MainMissionContent::Go(DailyMissionName kind) {
    switch (kind) {
        case DailyMissionName::upgradeLevel:
            // Opens the upgrade panel directly, without a finger on the way.
            return GoldMineUpgradeDisplay::Instance->OpenGoldFactoryUpgrade(GoldMineControl::Instance->lastGoldFactory);
        case DailyMissionName::spinFree:
            return TechGuide(LuckyTreasureControl::Instance->researchBtn);
        case DailyMissionName::spinByDiamond:
            return TechGuide(LuckyTreasureControl::Instance->spinByDiamondBtn);
        case DailyMissionName::farmDiamond:
            return;
        case DailyMissionName::earnFreeSpin:
            return EarnFreeTurnGuide();
        // The seven card kinds lead as far as the research tab, with no button to point at.
        default:
            return TechGuide(nullptr);
    }
}

void MainMissionContent::BuildGuide(const Component* site) {
    // Without a site nothing changes: no finger appears and no event is raised.
    if (!site) return;
    building.PointInCity(site->GetObject(), true).EndOn(BotViewPanel::OnOpen);
    // Raised once the guide has begun, so listeners already find IsGuiding true.
    OnBuildConstructionMission.Raise();
}

void MainMissionContent::UpgradeLineGuide(int line) {
    // Slots count from 0, so the newest of 4 factories is slot 3.
    UpgradeFactoryGuide(GoldFactoryDataManager::NumberFactory() - 1,
                        GoldMineUpgradeDisplay::Instance->goldMineUpgrade.at(line)->upgradeBtn);
}

void MainMissionContent::UpgradeTierGuide(int tier) {
    const int slot = GoldFactoryDataManager::FirstFactoryAtTier(tier);
    // A negative slot means that no factory is at this tier.
    if (slot >= 0) return UpgradeFactoryGuide(slot, GoldMineUpgradeDisplay::Instance->upgradeBtn);
    // Takes away a finger left by an earlier factory mission, which would point at something
    // unrelated to the notice.
    factory.SetOff();
    // Tiers count from 0 in code and from 1 on screen: tier 2 is shown as 3.
    NoticeText::ShowFlashText("main mission", "factory tier warning", {std::to_string(tier + 1)});
}

void MainMissionContent::UpgradeFactoryGuide(int slot, Button* button) {
    GoldMineUpgradeDisplay* display = GoldMineUpgradeDisplay::Instance;
    factory.PointInCity(GoldMineControl::GetFactory(slot)->GetObject()).EndOn(display->OnChangeStatePanel, [=, this] {
        factory.PointAt(button).EndOn(display->upgradeBtn->OnClick);
        // The finger is on one button, but a click on the tier button or on any line's button ends
        // the step. The first of these events drops the other subscriptions too.
        for (GoldMineUpgradeView* line : display->goldMineUpgrade) factory.EndOn(line->upgradeBtn->OnClick);
    });
}

void MainMissionContent::BuyResourceGuide(ResourceHouseType house) {
    resource.PointInCity(ConstructionManager::GetHouse(house)->GetObject()).EndOn(BotViewPanel::OnOpen);
}

void MainMissionContent::UpgradeConstructionGuide(ConstructionType type) {
    LeadInto(construction, BuildingType::MainBuilding, [this, type] {
        UpgradedConstructionManager* list = UpgradedConstructionManager::Instance;
        const int row = list->GetIndexConstruction(type);
        auto* tile = list->listUpgradeLvTw.at(row)->Find<Button>("");
        construction.PointAt(tile).EndOn(tile->OnClick);
        // The tile's row may lie outside the visible part of the list, where the finger would be
        // of no use.
        list->SetPosInList(row);
    });
}

void MainMissionContent::UpgradeArmiesGuide(bool isSoliderTab) {
    // The tab is set before the player gets there, so the guide needs no second step and ends when
    // the panel opens.
    BarrackUpgradeDisplay::Instance->SetupArmiesTab(isSoliderTab);
    LeadInto(armies, BuildingType::Barrack);
}

void MainMissionContent::TechGuide(Button* button) {
    LeadInto(tech, BuildingType::TechCenter, [this, button] {
        // The tab comes first, as the button to point at belongs to its content.
        ItemStoreManager::Instance->DisplayPanel(ItemStoreManager::researchTab);
        if (!button) return;
        const LuckyTreasureControl* machine = LuckyTreasureControl::Instance;
        // Either spin button ends the step, whichever of them the finger is on.
        tech.PointAt(button).EndOn(machine->researchBtn->OnClick).EndOn(machine->spinByDiamondBtn->OnClick);
    });
}

void MainMissionContent::EarnFreeTurnGuide() {
    freeTurn.PointInCity(ConstructionManager::GetBuilding(BuildingType::Gift)->GetObject());
    // Two steps as in TechGuide, but the first ends on the store's own opening event, and the tab
    // is switched before the finger goes to a pack.
    freeTurn.EndOn(GiftStoreControl::Instance->OnOpenPanel, [this] {
        GiftStoreControl::Instance->DisplayContentReward(GiftStoreControl::cardTab);
        Button* pack = TechGiftControl::Instance->PackageBtn(TechGiftControl::spinPack);
        freeTurn.PointAt(pack).EndOn(pack->OnClick);
    });
}

void MainMissionContent::KillZombiesGuide(int level) {
    // The mission list would cover the finger.
    FullSizePanelManager::Back(false);
    FastMenu* menu = FastMenu::Instance;
    // Waits for the list to open rather than for the click, because the next button to point at is
    // in that list.
    zombies.PointAt(menu->fastMenuBtn).EndOn(menu->OnListOpen, [=, this] {
        Button* worldMapBtn = menu->listFastBtn.front();
        // The level is stored only if the world map button is clicked while this step lasts. Once
        // the finger has timed out or another guide has begun, the subscription is gone, and a
        // visit to the map starts no search.
        zombies.PointAt(worldMapBtn).EndOn(worldMapBtn->OnClick, [level] { currentLevelZombie = level; });
    });
}

bool MainMissionContent::KillZombiesGuide3() {
    // Reading empties the value, so one guided trip gives one search and the next start of the map
    // returns false.
    const std::optional<int> level = std::exchange(currentLevelZombie, {});
    if (!level) return false;
    // The search takes no argument, so the slider has to hold the level before it starts.
    SearchWorldMapPanel::Instance->levelSelectionSlider->SetValue(static_cast<float>(*level));
    SearchWorldMapPanel::Instance->SearchZombie();
    return true;
}

}  // namespace gw
