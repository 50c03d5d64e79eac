/*
 * Takes the player from the start of the login scene to the main menu. Admit first asks about
 * maintenance and updates, then enters with the existing sign-in, signs in a guest or shows the
 * login panel. EnterGame fetches the game data and the account's record and settles which device
 * owns the account, with Insist repeating the steps that must succeed. Those steps report through
 * lastResult, which the next decision reads. SetupLoginPanel stops all running tasks before it
 * starts over, so one pass at most is under way.
 */
#include "backend/login/login_display_manager.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/login/credential_dialog.hpp"
#include "backend/login/login_watchers.hpp"
#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/engine.hpp"
#include "social/players/player_profile_manager.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"

namespace gw {
namespace {

// Failures 1 and 2 are followed by a pause, failure 3 by a question, 4 and 5 by a pause again, and
// so on.
constexpr int failuresBeforeAsking = 3;

/// Shows the message box until it is closed. `agreed` tells whether its main button did that.
Task Ask(std::function<void(NormalSmallDialog&)> preset, bool& agreed) {
    VideoPlayerManager::StopPlayVideo();
    // Shared between this task and the button's callback, so the flag stays valid for whichever of
    // them lasts longer.
    const auto pressed = std::make_shared<bool>(false);
    Dialog::OpenNormalSmallDialog([preset, pressed] {
        NormalSmallDialog& box = *NormalSmallDialog::Instance;
        preset(box);
        box.mainBtn->SetOnClick(&box, [pressed] {
            *pressed = true;
            Dialog::OnClickCloseDialog();
        });
    });
    // Waits until no dialog at all is open, not just this box.
    co_await Until([] { return !Dialog::IsOpenDialog(); });
    agreed = *pressed;
}

Task ActionOnHaveMaintainGame() {
    bool agreed = false;
    co_await Ask(&NormalSmallDialog::SetupMaintain, agreed);
    Engine::GetDevice().OpenPage(PullSourceManager::urlMaintain);
    // The game quits however the box was closed; agreed is not looked at.
    Engine::Quit();
}

/// A game whose sign-in is gone has no other way back to its player, so the new guest carries it on. Its name may
/// still be the old account's.
void InheritLocalGame() {
    // With no known owner there is no earlier game to hand on.
    if (LocalDataManager::localUserId == LocalData::unknownUser) return;
    LocalDataManager::localUserId = CloudManager::UserId();
    LocalDataManager::localUserName = CloudManager::DefaultName();
    LocalDataManager::SaveLocalData();
}

/// Dismissing the box is trying again too.
Task OfferRetryOrExit(bool isDamaged) {
    const auto preset = [isDamaged](NormalSmallDialog& box) {
        box.SetupCannotLoadData(isDamaged);
        box.cardBtn->SetOnClick(&box, Engine::Quit);
    };
    bool agreed = false;
    co_await Ask(preset, agreed);
}

}  // namespace

void LoginDisplayManager::LeaveAccount() {
    GameController::ResetLocalDataAndState();
    CloudManager::SignOutCloud();
    ReturnToLogin();
}

void LoginDisplayManager::ReturnToLogin() {
    Dialog::CloseAllCurrentDialogs();
    // While the login scene is still at work, the pass is restarted in place. Once DoneLogin has
    // set isDone, or when there is no instance, the scene is loaded afresh.
    if (Instance && !Instance->isDone) return Instance->SetupLoginPanel();
    LoadSceneManager::LoadScene(SceneName::LoginScene);
}

void LoginDisplayManager::OnCreate() {
    ++GameController::timesAtLoginScene;
    loginPanel = Find("loginPanel");
    updatePanel = Find("updatePanel");
    loginError = Find("loginError");
    for (const char* id : {"socialLoginBtn", "platformIdLoginBtn"}) {
        Find<Button>(id)->SetOnClick(this, [this] { StartTask(SignInWithAccount()); });
    }
    Find<Button>("guestLoginBtn")->SetOnClick(this, [this] { StartTask(SignInAsGuest()); });
    Find<Button>("updateGameBtn")->SetOnClick(this, [] { Engine::GetDevice().OpenPage(PullSourceManager::linkStore); });
}

void LoginDisplayManager::SetupLoginPanel() {
    // Ends a pass that may be waiting on the network; without this, two could go on side by side.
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
        co_await ActionOnHaveMaintainGame();
    } else if (CloudManager::IsSignedIn()) {
        co_await EnterGame();
    } else if (GameController::timesAtLoginScene == 1) {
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
    // Showing the panel erases the local game, so whatever is worth keeping must have been
    // uploaded or set aside before this call.
    GameController::ResetLocalDataAndState();
    InteractiveAllLoginBtns(true);
}

void LoginDisplayManager::InteractiveAllLoginBtns(bool usable) {
    for (Button* button : loginPanel->GetAll<Button>()) button->SetInteractable(usable);
    loginError->SetActive(false);
}

Task LoginDisplayManager::SignInAsGuest() {
    InteractiveAllLoginBtns(false);
    co_await CloudManager::AnonymousSignIn();
    if (CloudManager::IsSignedIn()) {
        // Has to precede EnterGame, which downloads a record over the local game unless
        // OwnsLocalGame says that it belongs to the signed-in account.
        InheritLocalGame();
        co_await EnterGame();
    } else {
        // Must come before ShowLoginPanel, which resets the local data.
        LocalDataManager::KeepAside();
        ShowLoginPanel();
        // Must come after ShowLoginPanel, which hides the error line while it enables the buttons.
        loginError->SetActive(true);
    }
}

Task LoginDisplayManager::SignInWithAccount() {
    InteractiveAllLoginBtns(false);
    CredentialDialog::Outcome outcome{};
    co_await CredentialDialog::Ask(CredentialDialog::Purpose::SignIn, outcome);
    if (outcome == CredentialDialog::Outcome::Done) {
        co_await EnterGame();
    } else {
        InteractiveAllLoginBtns(true);
    }
}

Task LoginDisplayManager::EnterGame() {
    co_await PullSourceManager::PullCommonData();
    // A local game that already belongs to this account is kept, so progress not yet uploaded
    // survives a restart.
    if (!CloudManager::OwnsLocalGame()) co_await Insist(RecordSync::SyncDownUserData);
    co_await EventCheckDeviceId();
    if (LocalDataManager::localUserName == LocalData::unknownUser) co_await RecordSync::SyncDownUserName();
    LoginWatchers::Install();
    DoneLogin();
}

Task LoginDisplayManager::EventCheckDeviceId() {
    co_await Insist(RecordSync::SyncDownLastUserDevice);
    // An account without an owner is claimed by uploading the running game. Insist then overwrites
    // lastResult, so the next line also catches an upload that was refused because another device
    // came first.
    if (lastResult == SyncResult::NoOwner) co_await Insist(RecordSync::PushAllUserData);
    if (lastResult == SyncResult::OtherDevice) co_await TakeOver();
}

Task LoginDisplayManager::TakeOver() {
    loginPanel->SetActive(false);
    // Closing the box in any other way than by its main button brings it up again.
    for (bool agreed = false; !agreed;) co_await Ask(&NormalSmallDialog::SetupConflictLogin, agreed);
    // First, so that the other device is not evicted for a record that cannot be used here.
    co_await Insist(RecordSync::SyncDownUserData);
    // Until this claim arrives, the other device can still save.
    co_await Insist(RecordSync::SyncUpLastUserDevice);
    // Fetches the record once more, to pick up what the other device saved between the first
    // download and the claim.
    co_await Insist(RecordSync::SyncDownUserData);
}

// Repeats the step until it ends in something other than Failed or Damaged. That need not be Done:
// NoOwner or OtherDevice also returns, and the caller reads it from lastResult.
Task LoginDisplayManager::Insist(Step step) {
    for (int failures = 1;; ++failures) {
        co_await step(lastResult);
        if (lastResult != SyncResult::Failed && lastResult != SyncResult::Damaged) co_return;
        if (!CloudManager::IsSignedIn()) {
            // The server has forgotten the sign-in. Starting over ends this pass at its next wait.
            ReturnToLogin();
            // Gives the restart a wait at which to end this pass; without it the loop would call
            // the step again.
            co_await NextFrame();
        } else if (lastResult == SyncResult::Damaged || failures % failuresBeforeAsking == 0) {
            // A damaged record is put to the player at the first failure, since waiting is
            // unlikely to mend it.
            co_await OfferRetryOrExit(lastResult == SyncResult::Damaged);
        } else {
            co_await PauseBeforeRetry(failures);
        }
    }
}

void LoginDisplayManager::DoneLogin() {
    // From here on, ReturnToLogin loads the login scene again and no longer restarts this one.
    isDone = true;
    PullSourceManager::AfterUserDataReady.Raise();
    PlayerProfileManager::InitListRecentUsers();
    GAManager::InitializeAnalytics(CloudManager::IsGuest() ? "Guest" : "Goldwall account", CloudManager::UserId());
    // The video is stopped by a callback handed to the scene change, not before it.
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, true, VideoPlayerManager::StopPlayVideo);
}

}  // namespace gw
