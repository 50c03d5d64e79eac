#include "core/app/game_controller.hpp"

#include <optional>
#include <utility>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "core/app/online.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr float timeRetrySeconds = 3;

/// When the player left, until the server's time has told how long ago that was.
std::optional<Date> unpaidSince;

void PayTimeAway() {
    const std::optional<Date> leftAt = std::exchange(unpaidSince, {});
    if (leftAt && WorldClockManager::isInitTime) WorldClockManager::SetupBackToGame(*leftAt);
    LoadSceneManager::SetoffBg();
}

}  // namespace

void GameController::ResetLocalDataAndState() {
    LocalDataManager::SetDefaultLocalData();
    ResetGameStage();
    OnResetLocalGame.Raise();
}

void GameController::ResetGameStage() {
    timesAtMainMenuScene = 0;
}

void GameController::Configure(const Attributes& attributes) {
    attributes.Read("terms-of-use", termsOfUse);
    attributes.Read("privacy-policy", privacyPolicy);
    attributes.Read("about-us", aboutUs);
    attributes.Read("feedback", feedBack);
}

void GameController::OnStart() {
    // Without its shipped data neither the game nor its embedded services can start, and only a new copy helps.
    if (const std::optional<std::string> damaged = PullSourceManager::DamagedShippedFile()) {
        return LoadSceneManager::ShowDamagedFiles(*damaged);
    }
    FetchFirstTime();
}

void GameController::FetchFirstTime() {
    const auto retry = [this] {
        LoadSceneManager::ShowNetworkPanel(true);
        StartTask(Master::WaitAndDoIE(timeRetrySeconds, [this] { FetchFirstTime(); }));
    };
    WorldClockManager::InitStartTime([this] { StartGame(); }, retry);
}

void GameController::StartGame() {
    LoadSceneManager::ShowNetworkPanel(false);
    VideoPlayerManager::PlayIntroVideo();
    LocalDataManager::InitLocalData();
    CloudManager::InitCloud();
}

void GameController::OnFocus(bool hasFocus) {
    if (!hasFocus) OwedReward::SettleAll();
    if (!hasFocus && Online().auth.CurrentUser()) LocalDataManager::StampAndSave();
}

void GameController::OnPause(bool paused) {
    if (paused) return;
    if (!WorldClockManager::isInitTime) return LoadSceneManager::SetoffBg();
    // Taken now: a save made while the request is out would stamp the time away out of existence.
    // An earlier absence that is still waiting for its answer is paid together with this one.
    if (!unpaidSince) unpaidSince = WorldClockManager::Instance->data->lastTimeOfLastDay;
    WorldClockManager::InitStartTime(PayTimeAway, [] { unpaidSince.reset(); });
}

void FirstSceneManager::OnCreate() {
    LoadSceneDirectly(SceneName::LoadScene);
}

}  // namespace gw
