#include "backend/login/login_display_manager.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/login/login_watchers.hpp"
#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/engine.hpp"

namespace gw {

void LoginDisplayManager::ReturnToLogin() {
    if (Instance && !Instance->isDone) return Instance->SetupLoginPanel();
    LoadSceneManager::LoadScene(SceneName::LoginScene);
}

void LoginDisplayManager::OnCreate() {
    ++GameController::timesAtLoginScene;
    loginPanel = Find("loginPanel");
    updatePanel = Find("updatePanel");
    Find<Button>("guestLoginBtn")->SetOnClick(this, [this] { StartTask(SignInAsGuest()); });
    Find<Button>("updateGameBtn")->SetOnClick(this, [] { Engine::GetDevice().OpenPage(PullSourceManager::linkStore); });
}

void LoginDisplayManager::SetupLoginPanel() {
    StopAllTasks();
    loginPanel->SetActive(false);
    updatePanel->SetActive(false);
    StartTask(Admit());
}

Task LoginDisplayManager::Admit() {
    Admission admission{};
    co_await PullSourceManager::CheckMaintainAndUpgrade(admission);
    if (admission == Admission::UpdateRequired) {
        ActionOnHaveUpdateVer();
    } else if (admission == Admission::Maintenance) {
        VideoPlayerManager::StopPlayVideo();
    } else if (CloudManager::IsSignedIn()) {
        co_await EnterGame();
    } else if (GameController::timesAtLoginScene == 1) {
        // A save whose sign-in is gone may be the only copy of that game, and the new guest's would replace it.
        LocalDataManager::KeepAside();
        co_await SignInAsGuest();
    } else {
        ShowLoginPanel();
    }
}

void LoginDisplayManager::ActionOnHaveUpdateVer() {
    VideoPlayerManager::StopPlayVideo();
    updatePanel->SetActive(true);
    Find<ChangeTextLanguageControl>("updateText")
        ->SetText({"login", "notice update", {std::to_string(PullSourceManager::diamondUpdateVer)}});
}

void LoginDisplayManager::ShowLoginPanel() {
    VideoPlayerManager::StopPlayVideo();
    loginPanel->SetActive(true);
    GameController::ResetLocalDataAndState();
    InteractiveAllLoginBtns(true);
}

void LoginDisplayManager::InteractiveAllLoginBtns(bool usable) {
    for (Button* button : loginPanel->GetAll<Button>()) button->interactable = usable;
}

Task LoginDisplayManager::SignInAsGuest() {
    InteractiveAllLoginBtns(false);
    co_await CloudManager::AnonymousSignIn();
    if (CloudManager::IsSignedIn()) {
        co_await EnterGame();
    } else {
        ShowLoginPanel();
    }
}

Task LoginDisplayManager::EnterGame() {
    co_await PullSourceManager::PullCommonData();
    if (!CloudManager::OwnsLocalGame()) co_await Insist(RecordSync::SyncDownUserData);
    co_await EventCheckDeviceId();
    LoginWatchers::Install();
    DoneLogin();
}

Task LoginDisplayManager::EventCheckDeviceId() {
    co_await Insist(RecordSync::SyncDownLastUserDevice);
    if (lastResult == SyncResult::NoOwner) co_await Insist(RecordSync::PushAllUserData);
    if (lastResult == SyncResult::OtherDevice) co_await TakeOver();
}

Task LoginDisplayManager::TakeOver() {
    // Into the file before the claim: once this device is the owner, whatever its file holds will be uploaded.
    co_await Insist(RecordSync::SyncDownUserData);
    co_await Insist(RecordSync::SyncUpLastUserDevice);
    // The other device could go on saving until the claim arrived.
    co_await Insist(RecordSync::SyncDownUserData);
}

Task LoginDisplayManager::Insist(Step step) {
    for (int failures = 1;; ++failures) {
        co_await step(lastResult);
        if (lastResult != SyncResult::Failed && lastResult != SyncResult::Damaged) co_return;
        if (!CloudManager::IsSignedIn()) ReturnToLogin();
        co_await PauseBeforeRetry(failures);
    }
}

void LoginDisplayManager::DoneLogin() {
    isDone = true;
    PullSourceManager::AfterUserDataReady.Raise();
    GAManager::InitializeAnalytics(CloudManager::IsGuest() ? "Guest" : "Goldwall account", CloudManager::UserId());
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, true, VideoPlayerManager::StopPlayVideo);
}

}  // namespace gw
