/*
 * Fills one card with a tank, a soldier type, a material request or an empty slot. Each fill goes
 * through Clear, which sets the background and hides the children of `parts`, and then turns on
 * what it needs with Show. Setup1 builds on Setup2, which reaches Clear by way of
 * SetupShowHeavyTank and SetupStats, so marks such as `newImage` have to be shown after those
 * calls or they would be hidden again.
 */
#include "army/barrack/heavy_tank_upgrade_view.hpp"

#include <fmt/format.h>

#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

namespace {

constexpr std::string_view unitBackground = "cards/tank/0";
constexpr std::string_view requirementBackground = "cards/tank/1";
constexpr std::string_view emptyMaterialBackground = "cards/tank/2";
constexpr std::string_view emptySourceBackground = "cards/tank/3";
constexpr float fadedOpacity = 0.45f;

// `at` throws for a position outside the roster. The reference points into the manager's own data,
// so use it within the call and don't keep it.
const HeavyTankData& TankAt(int inforListOrder) {
    return *BattleDataManager::Instance->listAllInforOfHeavyTank.at(inforListOrder)->data;
}

}  // namespace

template <class T>
T* HeavyTankUpgradeView::Show(std::string_view id) {
    T* part = Find<T>(id);
    part->SetActive(true);
    return part;
}

void HeavyTankUpgradeView::OnCreate() {
    bgBtn = Find<Button>("");
}

void HeavyTankUpgradeView::Setup1(int inforListOrder) {
    Setup2(inforListOrder);
    if (TankAt(inforListOrder).isNew) Show("newImage");
}

void HeavyTankUpgradeView::Setup2(int inforListOrder, bool isChosen) {
    const HeavyTankData& tank = TankAt(inforListOrder);
    SetupShowHeavyTank(tank.id, tank.tier, tank.level);
    if (BattleDataManager::CheckInBattle(inforListOrder)) Show("inTeamImage");
    if (isChosen) Show("vIcon");
}

void HeavyTankUpgradeView::SetupDefaulFusedCard(bool isSource) {
    Clear(isSource ? emptySourceBackground : emptyMaterialBackground);
}

void HeavyTankUpgradeView::SetupMaterialCard(int id, int tier) {
    SetupStats(id, tier);
    Show("darkLayer");
}

void HeavyTankUpgradeView::SetupMaterialCard(int tier) {
    Clear(requirementBackground);
    // No kind of tank is given, so there is no rarity to look up; the badge is the one for the
    // zero value of LevelCard.
    Show<Image>("typeImage")->SetPicture(LoadSource::RareSprite(LevelCard{}));
    ShowStars(tier);
    Show("anyTank");
    Show("darkLayer");
}

void HeavyTankUpgradeView::SetupShowHeavyTank(int id, int tier, int level) {
    SetupStats(id, tier);
    // Levels are stored from zero, so level 0 reads "Lv.1".
    Show<Text>("levelText")->SetText(fmt::format("Lv.{}", level + 1));
}

void HeavyTankUpgradeView::SetupSoldier(int id) {
    Clear(unitBackground);
    Show<Image>("typeImage")->SetPicture(LoadSource::RareSprite(LevelCard{}));
    Show<Image>("tankImage")->SetPicture(UnitFigure(ArmiesType::solider, id));
    Show<ChangeTextLanguageControl>("nameText")->SetText(UnitNameWord(ArmiesType::solider, id));
    ShowStars(0);
}

void HeavyTankUpgradeView::SetInteractable(bool interactable) {
    bgBtn->SetInteractable(interactable);
    // Clear resets neither the opacity nor the button's state, so a card that is filled again
    // stays faded until this is called with true.
    GetObject()->SetOpacity(interactable ? 1 : fadedOpacity);
}

void HeavyTankUpgradeView::Clear(std::string_view background) {
    bgBtn->SetPicture(background);
    // Hides the direct children of `parts`. A new optional part belongs there, or it would stay
    // visible from one fill to the next.
    for (Object* part : Find("parts")->Children()) part->SetActive(false);
}

void HeavyTankUpgradeView::SetupStats(int id, int tier) {
    Clear(unitBackground);
    Show<Image>("typeImage")->SetPicture(LoadSource::RareSprite(TankRarity(id)));
    Show<Image>("tankImage")->SetPicture(UnitFigure(ArmiesType::heavyTank, id));
    Show<ChangeTextLanguageControl>("nameText")->SetText(UnitNameWord(ArmiesType::heavyTank, id));
    ShowStars(tier);
}

void HeavyTankUpgradeView::ShowStars(int tier) {
    Show<HeavyTankStarView>("starView")->SetupTierStar(tier);
}

}  // namespace gw
