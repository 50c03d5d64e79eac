/*
 * Builds a rich player record, plays it in a process of its own and measures what frames cost.
 * PlayFromHome waits for the main menu, then hands its driver to a body, which can start the
 * largest battle and step the game through a FrameMeter. The battle functions work on the game's
 * own singletons, so they belong inside such a body.
 */
#include "bench/timed_game.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "bench/bench.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/own_process.hpp"
#include "driver/player_record.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

void FillCity(LocalData& record) {
    auto& factories = record.goldMineData->listGoldFactory;
    factories.clear();
    // Tiers go round: with 3 tiers, slots 0 to 4 would get 0, 1, 2, 0, 1.
    for (int slot = 0; slot < factorySlotCount; ++slot) {
        factories.push_back(std::make_shared<GoldFactoryData>(
            GoldFactoryData{.tier = slot % factoryTierCount, .upgradedNumber = {20, 10, 20, 10}}));
    }
    record.goldMineData->autoCollectTime = 600;
    record.buildingData->isBuilt.fill(true);
    record.buildingData->upgradeNumber.fill(6);
}

void FillArmy(BattleData& army) {
    army.listUpgradedSolidersLevel.fill(50);
    for (int place = 0; place < BattleData::soliderPlaceCount; ++place) {
        // Integer division gives each pair of places one kind, from the highest down: places 0 and
        // 1 get soliderKindCount - 1, places 2 and 3 the one below.
        army.listOrderSolidersInBattle[place] = soliderKindCount - 1 - place / 2;
    }
    for (int order = 0; order < BattleData::maxHeavyTankSlot; ++order) {
        army.listHeavyTanksData.push_back(
            std::make_shared<HeavyTankData>(HeavyTankData{.id = 2 * order, .level = 30, .tier = 6, .isNew = false}));
        army.listOrderHeavyTanksInBattle.push_back(order);
    }
}

}  // namespace

void LatePlayer(LocalData& record) {
    // Comes first, so that the values set below stand whatever it writes.
    SkipIntro(record);
    record.tutorialData->isBonusSoldier = true;
    record.userAssetData->level = 50;
    record.userAssetData->listCurrency = {1'000'000'000, 1'000'000, 1'000'000, 100'000};
    FillCity(record);
    FillArmy(*record.battleData);
}

void Apart(const std::function<void()>& body) {
    if (!RunInOwnProcess(body)) throw std::runtime_error("a run of the game failed");
}

void PlayFromHome(const std::function<void(Driver&)>& body) {
    // Made outside the inner process's body, so the folder outlives the Driver that saves into it.
    const TempFolder folder;
    Apart([&] {
        Driver game({.dataFolder = folder.Path(), .editRecord = LatePlayer});
        game.UntilScene("MainMenu");
        game.Wait(2);
        body(game);
    });
}

void BeginLargestBattle() {
    const auto& rounds = GameData().listRoundData;
    const auto largest = std::ranges::max_element(rounds, {}, &RoundData::NumberZombie);
    BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(static_cast<int>(largest - rounds.begin()));
    BattleDataManager::Instance->StartBattle();
}

bool IsBattleRunning() {
    return !LoadSceneManager::IsLoading() && BattleFieldControl::isGameRunning;
}

void StartLargestBattle(Driver& game) {
    BeginLargestBattle();
    game.Until(IsBattleRunning, "the battle");
}

// The clock stops before Settle and WaitForNextFrame, which keeps server work and pacing out of
// the figures. Frames run through the Driver itself are not recorded.
void FrameMeter::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadMilliseconds();
        game.GetEngine().Step();
        mostDrawCalls = std::max(mostDrawCalls, game.GetEngine().Draw().DrawCalls());
        milliseconds.push_back(ThreadMilliseconds() - start);
        Online().Settle();
        game.GetDevice().WaitForNextFrame();
    }
}

// Measures frames + 2 frames, as press and release take one each. Unlike Driver::Drag, it releases
// without holding still first.
void FrameMeter::Drag(Vec2 from, Vec2 to, int frames) {
    using Type = device::InputEvent::Type;
    const auto send = [&](Type type, Vec2 position) {
        game.GetDevice().Inject({.type = type, .position = position});
        Run();
    };
    send(Type::PointerDown, from);
    for (int i = 1; i <= frames; ++i) send(Type::PointerMove, glm::mix(from, to, static_cast<float>(i) / frames));
    send(Type::PointerUp, to);
}

// Covers all frames since the meter was made. Nothing resets them, so a separate measurement needs
// a new FrameMeter.
void FrameMeter::Print(std::string_view name) const {
    Report(fmt::format("{}.frames", name), static_cast<double>(milliseconds.size()), "frames");
    Report(fmt::format("{}.frame_median", name), Percentile(milliseconds, 0.5), "ms");
    Report(fmt::format("{}.frame_p99", name), Percentile(milliseconds, 0.99), "ms");
    Report(fmt::format("{}.frame_worst", name), Percentile(milliseconds, 1), "ms");
    Report(fmt::format("{}.most_draw_calls", name), mostDrawCalls, "calls");
}

}  // namespace gw::bench
