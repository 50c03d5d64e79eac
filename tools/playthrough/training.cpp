/*
 * Turns soldier and tank goals into taps on the barrack screen, reading game state directly to
 * decide what to tap. Both entry points check need and means before they open the barrack for
 * levelling, then press one upgrade at a time and recheck after each. A press that changes nothing
 * raises DriveError, so a loop can't spin forever. For tanks, recruiting and filling the team come
 * before levelling.
 */
#include "playthrough/training.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "army/barrack/heavy_tank_recruitment_manager.hpp"
#include "army/barrack/roster_access.hpp"
#include "army/barrack/soldier_levelling.hpp"
#include "army/barrack/tank_levelling.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"

namespace gw::bot {
namespace {

constexpr MissionTask soldierLevels{MissionKind::upgradeSoliders};
constexpr MissionTask tankLevels{MissionKind::upgradeHeavyTank};
constexpr int soldierLevelsPerPress = 10;

/// The strongest soldier for whom the next ten levels can be paid.
std::optional<int> SoldierToTrain() {
    // Ids are tried from the highest down, so the first match is the highest unlocked id that can
    // be paid for.
    for (int id = soliderKindCount - 1; id >= 0; --id) {
        if (!BattleDataManager::Instance->IsSoliderUnlocked(id)) continue;
        const SoldierUpgrade quote =
            QuoteSoldierUpgrade(id, Army().listUpgradedSolidersLevel[id], soldierLevelsPerPress, 0);
        // A quote of zero levels is refused even if its price could be paid.
        if (quote.levels > 0 && UserAssetManager::CanAfford(quote.price)) return id;
    }
    return std::nullopt;
}

bool CanPayLevel(const HeavyTankData& tank) {
    // The level check comes first, so no price is asked for a tank that can't level up here.
    return NextStop(tank).CanLevelUp() && std::ranges::all_of(LevelUpPrice(tank, 1), UserAssetManager::CanAfford);
}

/// The roster position of the first tank that passes a test.
std::optional<int> FindTank(const std::function<bool(int)>& test) {
    for (const int position : RosterPositions()) {
        if (test(position)) return position;
    }
    return std::nullopt;
}

void OpenBarrack(Hands& hands, std::string_view tab) {
    hands.Tap("Barrack/body");
    hands.Tap(tab);
}

void Recruit(Hands& hands) {
    // Diamonds are preferred; potions are used only when no diamonds can be spared. With neither,
    // nothing is opened.
    const bool hasDiamonds = hands.CanSpareDiamonds(HeavyTankRecruitmentManager::diamondPrice);
    if (!hasDiamonds && Owned(CurrencyType::potion) < HeavyTankRecruitmentManager::potionPrice) return;
    OpenBarrack(hands, "tankTab");
    hands.Tap("recruitTankBtn");
    hands.Tap(hasDiamonds ? "recruitByDiamondBtn" : "recruitByPotionBtn");
    hands.CloseAll();
}

void FillTeam(Hands& hands) {
    const std::optional<int> spare = FindTank([](int position) { return !BattleDataManager::CheckInBattle(position); });
    if (!spare || IsTeamFull()) return;
    OpenBarrack(hands, "tankTab");
    hands.Tap("changeTeamBtn");
    hands.Tap(fmt::format("tank{}", *spare));
    hands.Tap("changeTeamBtn");
    hands.CloseAll();
}

}  // namespace

void TrainSoldiers(Hands& hands) {
    if (!IsWanted(soldierLevels) || !SoldierToTrain()) return;
    OpenBarrack(hands, "soldierTab");
    hands.Tap("multiple1");
    while (IsWanted(soldierLevels) && SoldierToTrain()) {
        // If 25 levels are wanted before the tap and still 25 after it, the press failed and the
        // loop stops with an error.
        const int wanted = StillWanted(soldierLevels);
        hands.Tap(fmt::format("soldier{}/upgradedBtn", *SoldierToTrain()));
        if (StillWanted(soldierLevels) == wanted) throw DriveError("a soldier's upgrade bought nothing");
    }
}

void TrainTanks(Hands& hands, bool allOut) {
    const auto isNeeded = [allOut] { return allOut || IsWanted(tankLevels); };
    const bool hasLevelsLeft = FindTank([](int at) { return NextStop(*RosterAt(at).data).CanLevelUp(); }).has_value();
    // A levels task needs a new tank only when none in the roster can level further; going all out
    // needs one while the team has gaps.
    if ((IsWanted(tankLevels) && !hasLevelsLeft) || (allOut && !IsTeamFull())) Recruit(hands);
    FillTeam(hands);

    const std::optional<int> position = FindTank([](int at) {
        // Without a task, only tanks in the team get levels; a task lets reserve tanks count too.
        return (BattleDataManager::CheckInBattle(at) || IsWanted(tankLevels)) && CanPayLevel(*RosterAt(at).data);
    });
    if (!position || !isNeeded()) return;
    // The pointer is held across taps, and the loop relies on upgrades showing up in this same
    // object.
    const std::shared_ptr<const HeavyTankData> tank = RosterAt(*position).data;
    OpenBarrack(hands, "tankTab");
    hands.Tap(fmt::format("tank{}", *position));
    while (isNeeded() && CanPayLevel(*tank)) {
        const int level = tank->level;
        hands.Tap("upgradeTankBtn");
        if (tank->level == level) throw DriveError("a tank's upgrade bought nothing");
    }
}

}  // namespace gw::bot
