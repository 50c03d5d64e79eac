/*
 * Clears finished login cycles once the date is known, and steps each online gift box through its
 * countdowns. Boxes register by name; the other calls look that name up and throw if it is absent.
 */
#include "missions/benefits/daily_reward_data_manager.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "core/app/game_controller.hpp"
#include "core/time/world_clock_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {

void DailyRewardDataManager::OnCreate() {
    WorldClockManager::AfterInitDateFirstTime.Subscribe(this, &DailyRewardDataManager::InitData);
    MainMenuControl::OnInitScene.Subscribe(this, [] { OnOnlRewardReady.Raise(); });
    GameController::OnResetLocalGame.Subscribe(this, [this] { listOnlReward.clear(); });
}

void DailyRewardDataManager::InitData() {
    data->StartNewCycles(WorldClockManager::days);
}

void DailyRewardDataManager::AddOnlRewardInstance(const std::string& name) {
    // A box that registers again on a later arrival keeps its running countdown.
    const bool isNew = Instance->listOnlReward.try_emplace(name, Instance.Get()).second;
    if (isNew) Instance->RunOnlineReward(name);
}

void DailyRewardDataManager::UpCurrentOnlValue(const std::string& name) {
    int& step = Instance->listOnlReward.at(name).currentValue;
    // With three steps the index goes 0, 1, 2 and then stays at 2.
    if (step + 1 < std::ssize(GameData().listOnlineRewardStats)) ++step;
    Instance->RunOnlineReward(name);
}

void DailyRewardDataManager::RunOnlineReward(const std::string& name) {
    OnlRewardData& box = listOnlReward.at(name);
    const int seconds = GameData().listOnlineRewardStats.at(box.currentValue).time;
    // Map entries do not move when others are added, so the callback may hold this reference.
    box.clock.StartClockDown(seconds, Clock::Real, [&box, name](int left) {
        box.currentTime = left;
        OnOnlTimeChange.Raise(name);
    });
}

}  // namespace gw
