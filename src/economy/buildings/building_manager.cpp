/*
 * Takes a city building from construction site to finished house. SetupTw reads the saved isBuilt
 * flag and shows either the building or a site; a tap on the site opens the purchase sheet, and
 * buying sets the flag, plays the build animation and runs SetupTw again. The published effects
 * live apart from this in static fields, filled by type, and do not depend on the flag. A tree of
 * note counters drives the marker and its swinging.
 */
#include "economy/buildings/building_manager.hpp"

#include "army/roster/battle_data_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/buy_building_bot_view_panel.hpp"
#include "economy/buildings/construction_site.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

constexpr float fadeInSeconds = 1;
constexpr float swingAngle = 5;
constexpr float swingSeconds = 0.1f;
// Time from the start of one swing to the start of the next: 1 + 4 * 0.1 = 1.4 seconds.
constexpr float swingPeriodSeconds = 1 + 4 * swingSeconds;
constexpr float xmasLightsFps = 1;

/// By BuildingType.
constexpr std::array markerIcons{"ui/icon/barracks", "ui/icon/research", "ui/icon/feedback", "ui/icon/slot_machine",
                                 "ui/icon/benefits", "ui/icon/store",    "ui/icon/city",     "ui/icon/wheel"};
// Indexed by BuildingType like the icons, so a new type needs an entry at the same position in
// both arrays.
constexpr std::array descriptionKeys{
    "barrack descrip 0", "tech descrip 0", "", "survivors descrip 0", "benefit descrip 0",
    "gift descrip 0",    "main descrip 0", ""};

// Returns a reference into the saved data, so assigning to the result marks the building as built.
// Event has no flag and `at` throws for it, which is why EventBuilding overrides SetupTw with an
// empty body.
bool& IsBuilt(BuildingType type) {
    return BuildingDataManager::Instance->data->isBuilt.at(IndexOf(type));
}

}  // namespace

void BuildingManager::SetEffectBuilding(BuildingType type, float value) {
    switch (type) {
        case BuildingType::Barrack:
            decreaseUpgradeMoneyBarrack = value;
            break;
        case BuildingType::TechCenter:
            increaseResearchRateTechCenter = value;
            break;
        case BuildingType::Survivor:
            increaseWinningChanceSurvivorBar = value;
            break;
        case BuildingType::Benefit:
            increaseRewardValueBenefit = SaturateToInt(value);
            break;
        case BuildingType::Gift:
            increaseOnlineRewardGiftStore = SaturateToInt(value);
            break;
        case BuildingType::MainBuilding:
            increaseHpWallMainBuilding = value;
            break;
        default:
            break;
    }
}

void BuildingManager::OnCreate() {
    Construction::OnCreate();
    marker->Find<Image>("icon")->SetPicture(markerIcons[IndexOf(twType)]);
    // The root of this building's counters. A panel hangs its own notes below it, and the marker
    // is shown while the value is not zero.
    towerNote = notifControl.AddNote("tower", Guard([this] { SetAnimNoticeState(towerNote->currentValue != 0); }));
}

void BuildingManager::OnTap() {
    // A building without a panel ignores the tap.
    if (twPanel) twPanel->OpenPanel(true);
}

void BuildingManager::ShowBuilding() {
    Find("standing")->SetActive(true);
}

void BuildingManager::SetupTw(bool animate) {
    if (!IsBuilt(twType)) {
        // The site is drawn at the building's own order, or at 0 if it has none. The building
        // itself stays hidden, as this branch returns before ShowBuilding.
        site = BuildConstructionControl::SetAnimBuild(GetObject(), GetObject()->GetOrder().value_or(0));
        site->SetupForBuilding(Guard([this] { OnClickBuildTw(); }));
        return;
    }
    ShowBuilding();
    if (!animate) return;
    body->SetAlpha(0);
    TweenManager::TweenChangeAlpha(body, 1, fadeInSeconds);
}

void BuildingManager::OnClickBuildTw() {
    // The flag is set before the build animation starts, so a tap on the site while it plays does
    // not offer the building again.
    if (IsBuilt(twType)) return;
    BotViewPanel::OpenBuildMainTower(this, {});
    // The two buttons are shared with the other offers of the sheet, so they are bound again on
    // each opening. Both currencies lead to the same handler.
    for (PriceButton* button : BuyBuildingBotViewPanel::Instance->buyFactoryBtn) {
        button->SetOnClick(this, &BuildingManager::OnClickBuyBuilding);
    }
}

void BuildingManager::OnClickBuyBuilding() {
    BotViewPanel::OnClickCloseBotViewPanel();
    // This must come before the animation, whose end calls SetupTw: with the flag still false,
    // that call would set up a second site instead of the building.
    IsBuilt(twType) = true;
    site->AnimBuild(AnimBuildTwControl::hammerRuns, Guard([this] { SetupTw(true); }),
                    NoticeText::ShowCompleteConstruct);
    MissionDataManager::BuildTowerMission(twType);
    GAManager::TrackBuildConstruction(twType);
}

void BuildingManager::SetAnimNoticeState(bool on) {
    // A count that goes from 2 to 3 leaves the marker on, and ending here keeps its swing from
    // starting over.
    if (marker->IsActiveSelf() == on) return;
    marker->SetActive(on);
    // The task goes first so that it starts no new swing, then the running tweens. A swing cut off
    // midway leaves a tilt, which the reset to 0 removes.
    animSwingIcon.Stop();
    Tween::KillAll(marker);
    marker->SetRotation(0);
    if (on) animSwingIcon = StartTask(AnimNoticeIcon());
}

Task BuildingManager::AnimNoticeIcon() {
    // The loop has no end of its own; SetAnimNoticeState stops it through `animSwingIcon`.
    for (;;) {
        TweenManager::SwingObj(marker, swingAngle, swingSeconds);
        co_await RealSeconds(swingPeriodSeconds);
    }
}

TextData BuildingManager::DescripEffect() const {
    TextData description{"building", descriptionKeys[IndexOf(twType)]};
    if (twType == BuildingType::MainBuilding)
        description.listSt = {EffectText(BattleDataManager::Instance->GetHpWall())};
    return description;
}

std::vector<UpgradeDetail> BuildingManager::UpgradedDetail() const {
    const BuildingData& data = *BuildingDataManager::Instance->data;
    const float next = data.EffectBuilding(twType, 1);
    if (twType == BuildingType::Benefit) {
        return {UpgradeDetail::OfEffect(static_cast<float>(increaseRewardValueBenefit), next, "")};
    }
    const bool isGift = twType == BuildingType::Gift;
    // Gift shows the published whole number, which is the value in force, as Benefit does above.
    // The other types show the computed float.
    const float current = isGift ? static_cast<float>(increaseOnlineRewardGiftStore) : data.EffectBuilding(twType);
    return {UpgradeDetail::OfEffect(current, next, "%")};
}

void EventBuilding::Appear() {
    ShowBuilding();
    PlayOverlay("city/xmas_lights", xmasLightsFps);
}

}  // namespace gw
