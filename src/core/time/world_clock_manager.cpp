/*
 * Derives the current time from a fetched server time and the device seconds that have passed
 * since it arrived. `InitStartTime` sets that pair. Once the user data is ready, `SetupTimeData`
 * counts the days and the time away, and the handlers then stamp the moments of leaving home and
 * of saving, from which the next arrival or sign-in counts.
 */
#include "core/time/world_clock_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/cloud/pull_source_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/app/online.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

/// An answer that has waited for longer while the game stood still would set the clock back by as much.
constexpr double maxStandstillSeconds = 2;

/// Grows while no frames run: in the background, or with the machine asleep.
double StandstillSeconds() {
    return Engine::GetDevice().Seconds() - Time::RealSeconds();
}

bool IsAtHome() {
    return LoadSceneManager::CurrentScene() == SceneName::MainMenu;
}

}  // namespace

void WorldClockManager::OnCreate() {
    PullSourceManager::AfterUserDataReady.Subscribe(this, SetupTimeData);
    LocalDataManager::OnBeforeSaveLocalData.Subscribe(this, &WorldClockManager::OnBeforeSaveData);
    LoadSceneManager::BeforeExitScene.Subscribe(this, &WorldClockManager::OnOutGoldMine);
    LoadSceneManager::OnLoadSceneDone.Subscribe(this, &WorldClockManager::ReportArrival);
    GameController::OnResetLocalGame.Subscribe(this, [] { isInitTime = false; });
}

void WorldClockManager::InitStartTime(Action onDone, Action onFail) {
    const std::string_view path = PullSourceManager::isDev ? online::devTimePath : online::timePath;
    const double standstill = StandstillSeconds();
    Online().time.Get(path, [onDone, onFail, standstill](online::Status status, const std::string& body) {
        // With 10 before the request and 15 now, the game stood still for 5 seconds, so the answer
        // is dropped and the time is asked for again.
        if (StandstillSeconds() - standstill > maxStandstillSeconds) return InitStartTime(onDone, onFail);
        const std::optional<Date> date = status == online::Status::Ok ? GetDateFromServer(body) : std::nullopt;
        if (!date) {
            DebugManager::Log(body);
            return Call(onFail);
        }
        // These two belong together: a new server time with an old device reading would count the
        // seconds in between twice.
        startOnlineTime = *date;
        startOfflineTime = Engine::GetDevice().Seconds();
        Call(onDone);
    });
}

DateTime WorldClockManager::GetCurrentDateTime() {
    // If the answer came at device second 100, a call at 160.5 gives the fetched time plus 60.5
    // seconds.
    const std::chrono::duration<double> elapsed(Engine::GetDevice().Seconds() - startOfflineTime);
    return Date::ConvertToDateTime(startOnlineTime) + std::chrono::round<std::chrono::milliseconds>(elapsed);
}

void WorldClockManager::SetupTimeData() {
    // The counters and the time away end at the fetched time, however long the sign-in took since.
    ClockData& data = *Instance->data;
    // Counted before the stamp below moves, or the days since the previous sign-in would come out
    // as 0.
    days = data.CountDays(startOnlineTime);
    data.firstTimeOfLastDay = startOnlineTime;
    SetupBackToGame(data.lastTimeOfLastDay);
    AfterInitDateFirstTime.Raise();
    isInitTime = true;
}

void WorldClockManager::SetupBackToGame(const Date& leftAt) {
    offlineSecond = GetSecondBwToDate(leftAt, startOnlineTime);
    DebugManager::Log(fmt::format("offline second: {}", offlineSecond));
    GameController::OnBackToTheGame.Raise();
}

void WorldClockManager::OnBeforeSaveData() {
    // A save at home also counts as leaving it, so the stamp is fresh even if the game closes
    // without a change of scene.
    OnOutGoldMine();
    data->lastTimeOfLastDay = GetCurrentTime();
    DebugManager::Log(data->lastTimeOfLastDay.DisplayDate());
}

void WorldClockManager::OnOutGoldMine() {
    // The old scene is still the active one when `BeforeExitScene` is raised, so this catches the
    // departure from home. In other scenes the stamp stays as it was.
    if (IsAtHome()) data->lastTimeAtFactories = GetCurrentTime();
}

void WorldClockManager::ReportArrival() {
    // The stamp may come from an earlier session, so the first arrival can count the time offline
    // too.
    if (IsAtHome()) InitTimeMainMenu.Raise(GetSecondBwToDate(data->lastTimeAtFactories, GetCurrentTime()));
}

}  // namespace gw
