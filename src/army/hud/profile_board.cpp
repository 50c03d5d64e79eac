/*
 * Turns a soldier, a tank or a zombie into one common Profile and writes that into the board's
 * widgets. The three View methods differ in where level and rank come from, and Show alone touches
 * the portrait, texts, stars and figures. Whether `body` is filled decides between the unit layout
 * and the zombie layout.
 */
#include "army/hud/profile_board.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/armies_battle_field_control.hpp"
#include "core/language/change_text_language_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

// Spreads zombie sizes over the star scale: a size value of 2 gives rank 6.
constexpr int rankPerZombieSize = 3;

}  // namespace

void ProfileBoard::OnCreate() {
    Find<Button>("avaBtn")->SetOnClick(this, &ProfileBoard::OnClickProfileCharacter);
}

// Leaves `body` empty, which makes Show display the tier and hide the rows for hit points and
// armour.
ProfileBoard::Profile ProfileBoard::OfUnit(const ArmiesBattleFieldControl& unit, ArmiesType type, int level, int tier) {
    const ArmiesBaseStats& stats = unit.Stats();
    return {.portrait = fmt::format("portraits/{}/{}", type == ArmiesType::heavyTank ? "tank" : "soldier", stats.id),
            .name = UnitName(type, stats.id),
            .level = level,
            .rank = tier,
            .attack = AttackTexts(stats.damage, stats.attackSpeed, stats.critRate, stats.critCoeff)};
}

void ProfileBoard::ViewSoliderProfile(const ArmiesBattleFieldControl& solider) {
    // A type that is being summoned for the first time is still locked.
    const int level = std::max(BattleDataManager::Instance->data->listUpgradedSolidersLevel[solider.Id()], 0);
    // A soldier's type id doubles as its tier, so type 3 is shown as tier 4.
    Show(OfUnit(solider, ArmiesType::solider, level, solider.Id()));
}

void ProfileBoard::ViewHeavyTankProfile(const ArmiesBattleFieldControl& tank) {
    // The tank's order is its index in the saved list, which holds its level and tier. The list
    // must still have an entry there.
    const HeavyTankData& saved = *BattleDataManager::Instance->data->listHeavyTanksData.at(tank.Order());
    Show(OfUnit(tank, ArmiesType::heavyTank, saved.level, saved.tier));
}

void ProfileBoard::ViewZombieProfile(const ZombieBattleFieldControl& zombie) {
    const BaseZombiesStats& stats = zombie.Stats();
    Show({.portrait = fmt::format("portraits/zombie/{}", stats.id),
          .name = BaseZombiesStats::ShownName(stats.id),
          .level = zombie.Data().level,
          .rank = static_cast<int>(zombie.Data().zombieSize) * rankPerZombieSize,
          .attack = AttackTexts(stats.damage, stats.attackSpeed, stats.critRate, stats.critCoeff),
          .body = std::array{Number::Exact(stats.hp).DisplayNumber(), std::to_string(stats.armor)}});
}

void ProfileBoard::Show(const Profile& profile) {
    Find("avaBtn")->SetActive(true);
    Find<Image>("avaImage")->SetPicture(profile.portrait);
    Find<Text>("nameText")->SetText(profile.name);
    // Levels and ranks count from 0 but are shown from 1.
    Find<ChangeTextLanguageControl>("levelText")
        ->SetText({"battle field", "level profile", {std::to_string(profile.level + 1)}});
    Find<ChangeTextLanguageControl>("tierText")
        ->SetText({"battle field", "tier profile", {std::to_string(profile.rank + 1)}});
    Find("tierText")->SetActive(!profile.body);
    Find<HeavyTankStarView>("stars")->SetupTierStar(profile.rank);

    for (int row = 0; Object * stat : Find("stats")->Children()) {
        // Negative for the four attack rows, then 0 and 1 for the body: row 3 gives -1 and row 4
        // gives 0. A seventh row would make `at` throw for a zombie.
        const int bodyRow = row - static_cast<int>(profile.attack.size());
        stat->SetActive(bodyRow < 0 || profile.body);
        // Also keeps the empty `body` of a soldier or tank from being read, as its rows were just
        // hidden.
        if (stat->IsActiveSelf()) {
            stat->Find<Text>("label")->SetText(bodyRow < 0 ? profile.attack[row] : profile.body->at(bodyRow));
        }
        ++row;
    }
}

// Show leaves this board as it is, so an unfolded one stays open and takes on the figures of the
// next unit viewed.
void ProfileBoard::OnClickProfileCharacter() {
    Object* board = Find("inforBoard");
    board->SetActive(!board->IsActiveSelf());
}

}  // namespace gw
