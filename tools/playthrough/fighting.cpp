/*
 * Fights one battle from the approach to the result. FightCamp finds the button that starts the
 * battle, presses it, waits out the loading and hands over to Fight, which makes one move after
 * another until the game stops running. Each move taps at most one thing, picked afresh from the
 * current state of the field. The battle is left on its result screen, from which the next
 * ApproachCamp carries on.
 */
#include "playthrough/fighting.hpp"

#include <algorithm>
#include <optional>

#include "army/battle/battle_field_control.hpp"
#include "army/battle/wall_battle_field_control.hpp"
#include "army/hud/spawn_soldier_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/screen_query.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/search_world_map_panel.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw::bot {
namespace {

// The last kind has no better soldier to merge into, so PairToMerge treats it apart from the rest.
constexpr int topSoldier = soliderKindCount - 1;
constexpr float longestBattleSeconds = 600;

void FindCamp(Hands& hands, int camp) {
    hands.Tap("openSearchPanelBtn");
    hands.Slide("levelSlider", camp, "levelDownBtn", "levelUpBtn");
    hands.Tap("searchBtn");
    hands.Tap(SearchWorldMapPanel::Instance->currentSelectedObj->Find("body"));
}

/// Goes to where one button starts the battle, and names that button.
std::string_view ApproachCamp(Hands& hands, int camp) {
    // Still in the battle scene means that the last battle's result is showing, with either the
    // victory or the defeat buttons.
    if (SceneTree::CurrentName() == "BattleField") {
        const bool hasWon = hands.driver.IsVisible("victoryExitBtn");
        // The short way to the next battle is taken only if the game's current level is already
        // the camp asked for. Otherwise the bot leaves for the map and searches.
        if (hasWon && BattleDataManager::Instance->zombieLevel == camp) return "victoryNextBtn";
        hands.Tap(hasWon ? "victoryExitBtn" : "defeatExitBtn");
    } else {
        hands.Tap("fastMenuBtn");
        hands.Tap("fastWorldMapBtn");
    }
    hands.driver.UntilScene("WorldMap");
    FindCamp(hands, camp);
    return "attackBtn";
}

void Attack(Hands& hands, std::string_view button) {
    hands.Tap(button);
    // No dialog means that the first tap was enough. If one opens, its price is paid and the same
    // button has to be pressed again.
    if (!Dialog::IsOpenDialog()) return;
    hands.Tap("priceBtn");
    hands.Tap(button);
}

bool HasFreePlace() {
    return std::ranges::count(Army().listOrderSolidersInBattle, BattleData::emptyPlace) > 0;
}

/// The kind of soldier to merge next. Two of the best are stronger than a new tank, so they only fill the team.
std::optional<int> PairToMerge() {
    const SoldierBattleFieldManager& field = *SoldierBattleFieldManager::Instance;
    // Goes from the lowest kind up, so if kinds 0 and 3 can both merge, 0 comes first.
    for (int id = 0; id < topSoldier; ++id) {
        if (field.IsUpgradeable(id)) return id;
    }
    // A tank is wanted when there is none at all, or when the team has no empty place left while
    // fewer tanks are in battle than there are slots for them.
    const bool needsTank = Army().listHeavyTanksData.empty() ||
                           (!HasFreePlace() && std::ssize(Army().listOrderHeavyTanksInBattle) < Army().slotHeavyTanks);
    return needsTank && field.IsUpgradeable(topSoldier) ? std::optional(topSoldier) : std::nullopt;
}

/// What to tap now, the most urgent first.
std::vector<Object*> Moves() {
    std::vector<Object*> moves;
    if (const std::optional<int> id = PairToMerge()) {
        for (const auto& soldier : SoldierBattleFieldManager::Instance->SolidersOf(*id)) {
            // Soldiers that are not ready are left out; if none of the pair is, the spawn and
            // bonus buttons below still get their turn.
            if (soldier->IsReady()) moves.push_back(soldier->Find("body"));
        }
    }
    const SpawnSoldierManager& barracks = *SpawnSoldierManager::Instance;
    if (Army().currentStackSoldier > 0 && HasFreePlace()) moves.push_back(barracks.spawnSoldierBtn->GetObject());
    if (barracks.HasBonus()) moves.push_back(barracks.bonusSoldierBtn->GetObject());
    return moves;
}

/// A battle does not wait, so this taps what can be reached and waits for nothing.
void MakeMove(Hands& hands) {
    // Closing a popup uses up the whole move, because what lies behind it may have changed
    // meanwhile.
    if (hands.DismissPopup()) return;
    for (Object* move : Moves()) {
        const std::optional<Vec2> point = screen::TapPoint(move);
        // A move with no point to tap is passed over for the next most urgent one.
        if (!point) continue;
        hands.driver.Tap(*point);
        break;
    }
    // Pauses even when nothing could be tapped, which lets game time pass between two looks at the
    // field.
    hands.PauseInBattle();
}

bool Fight(Hands& hands) {
    Driver& driver = hands.driver;
    driver.UntilScene("BattleField");
    driver.Until([] { return BattleFieldControl::isGameRunning; }, "the battle to start");
    hands.CloseAll();
    // A new player is shown the spawn button first, and nothing else can be reached.
    driver.Wait(1);
    if (driver.CanTap("speedUpGameplayBtn")) hands.Tap("speedUpGameplayBtn");

    // Measured on the device's clock and checked between moves, so a battle that hangs ends in an
    // error and not in an endless loop.
    const double deadline = driver.GetDevice().Seconds() + longestBattleSeconds;
    while (BattleFieldControl::isGameRunning) {
        if (driver.GetDevice().Seconds() > deadline) throw DriveError("the battle does not end");
        MakeMove(hands);
    }
    // The battle is won if the wall still stands when the game stops running. This also decides
    // which exit button to wait for.
    const bool hasWon = !WallBattleFieldControl::Instance->Health().IsBroken();
    driver.UntilVisible(hasWon ? "victoryExitBtn" : "defeatExitBtn");
    driver.Wait(2);
    hands.CloseAll();
    return hasWon;
}

}  // namespace

bool HasEnergyFor(const Hands& hands, int camp, bool mayBuy) {
    // Energy at hand is enough by itself. Otherwise the diamonds must cover the purchase and still
    // leave the reserve: with a reserve of 100, a price of 50 needs 150.
    return Owned(CurrencyType::energy) >= GameData().listRoundData.at(camp).energy ||
           (mayBuy && hands.CanSpareDiamonds(UserAssetManager::buyEnergyByDiamond));
}

bool FightCamp(Hands& hands, int camp) {
    Attack(hands, ApproachCamp(hands, camp));
    // After victoryNextBtn the scene is already named BattleField, so Fight's wait for the scene
    // would pass at once; this one holds until the loading is over.
    hands.driver.Until([] { return !LoadSceneManager::IsLoading(); }, "the battlefield");
    return Fight(hands);
}

}  // namespace gw::bot
