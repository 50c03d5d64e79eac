/*
 * Carries out the choices of the account dialog: link, save, start over and log out. Most buttons
 * go through Perform, which runs the action as a task of the dialog and blocks the buttons
 * meanwhile. The actions that erase progress first pass through a warning box. Signing out stops
 * the dialog's tasks, so the handler for it also has to make the buttons usable again.
 */
#include "backend/login/login_dialog.hpp"

#include "backend/cloud/cloud_manager.hpp"
#include "backend/login/credential_dialog.hpp"
#include "backend/login/login_display_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

void ShowCannotSave() {
    Dialog::OpenNormalSmallDialog([] { NormalSmallDialog::Instance->SetupCannotPushData(); });
}

void WarnOfDeletion(Action onContinue) {
    Dialog::OpenNormalSmallDialog([onContinue] {
        NormalSmallDialog* box = NormalSmallDialog::Instance;
        box->SetupWarningDeleteData();
        box->mainBtn->SetOnClick(box, [box, onContinue] {
            // Blocks a second press while the box is closing, which could run onContinue twice.
            box->mainBtn->SetInteractable(false);
            Dialog::OnClickCloseDialog(onContinue);
        });
    });
}

Task LinkSocial() {
    CredentialDialog::Outcome outcome{};
    co_await CredentialDialog::Ask(CredentialDialog::Purpose::Link, outcome);
    if (outcome == CredentialDialog::Outcome::Done) {
        Dialog::CloseAllCurrentDialogs();
        NoticeText::ShowFlashText("login", "link successfully");
        // Link success is followed by a save, so that the newly linked account has the current
        // game without waiting for the next automatic one.
        CloudManager::SaveDataImmediately();
    } else if (outcome == CredentialDialog::Outcome::LinkFailed) {
        Dialog::OpenNormalSmallDialog([] { NormalSmallDialog::Instance->SetupLinkFail(); });
    }
}

Task SaveNow() {
    SyncResult result{};
    co_await CloudManager::SaveAndUpload(result);
    result == SyncResult::Done ? NoticeText::ShowFlashText("login", "saved") : ShowCannotSave();
}

Task ResetProgress() {
    // Comes before the write, so that an automatic upload of the old game does not cross the clean
    // record on its way.
    CloudManager::StopAutoSyncData();
    SyncResult result{};
    co_await RecordSync::PushDefaultUserData(result);
    if (result != SyncResult::Done) {
        // The write may have arrived without its answer, so the game that goes on is uploaded again.
        CloudManager::SaveDataImmediately();
        co_return ShowCannotSave();
    }
    // The old scene plays on for a moment and may pay into the new records. They belong to no account until the login
    // has downloaded the clean ones.
    GameController::ResetLocalDataAndState();
    LoginDisplayManager::ReturnToLogin();
}

/// The login panel will erase the local game, so the cloud must have all of it first.
Task LogOut() {
    SyncResult result{};
    co_await CloudManager::SaveAndUpload(result);
    // OtherDevice does not hold up the logout: the account is being played elsewhere, so this game
    // is no longer the one to upload. Any other failure keeps the player signed in, with the local
    // game untouched.
    if (result != SyncResult::Done && result != SyncResult::OtherDevice) co_return ShowCannotSave();
    CloudManager::SignOutCloud();
    LoginDisplayManager::ReturnToLogin();
}

// Nothing is uploaded here: the guest has already agreed in the warning box to lose the game.
void DiscardGuest() {
    MusicManager::PlaySound("sfx_pave");
    LoginDisplayManager::LeaveAccount();
}

}  // namespace

void Dialog::OpenLoginDialog(Action onSetup, Action onClose) {
    LoginDialog* dialog = LoginDialog::Instance;
    // The panel is refreshed at each opening, before the caller's own setup, because a guest may
    // have linked since the last one.
    OpenDialog(dialog, "get_reward_money", {[dialog] { dialog->UpdateBtnPanel(); }, onSetup}, {onClose});
}

void LoginDialog::OnCreate() {
    DialogBase::OnCreate();
    guestModePanel = Find("guestModePanel");
    nonGuestModePanel = Find("nonGuestModePanel");
    for (const char* id : {"linkSocialBtn", "linkPlatformIdBtn"}) {
        Find<Button>(id)->SetOnClick(this, [this] { Perform(LinkSocial()); });
    }
    Find<Button>("guestLogoutBtn")->SetOnClick(this, [] { WarnOfDeletion(DiscardGuest); });
    Find<Button>("saveDataBtn")->SetOnClick(this, [this] { Perform(SaveNow()); });
    // The warning comes before Perform, so the buttons are not blocked while the player is still
    // deciding.
    Find<Button>("refreshDataBtn")->SetOnClick(this, [this] { WarnOfDeletion([this] { Perform(ResetProgress()); }); });
    Find<Button>("nonGuestLogoutBtn")->SetOnClick(this, [this] { Perform(LogOut()); });
    // A stopped WhileBusy never gets to its second InteractBtn call, and the buttons would stay
    // unusable the next time the dialog opens.
    CloudManager::OnSignOut.Subscribe(this, [this] {
        StopAllTasks();
        InteractBtn(true);
    });
}

void LoginDialog::UpdateBtnPanel() {
    guestModePanel->SetActive(CloudManager::IsGuest());
    nonGuestModePanel->SetActive(!CloudManager::IsGuest());
}

void LoginDialog::Perform(Task action) {
    // The sign-in can be gone by the time a button or the warning box is answered; the action is
    // then dropped.
    if (!CloudManager::IsSignedIn()) return;
    MusicManager::PlaySound("sfx_pave");
    StartTask(WhileBusy(std::move(action)));
}

Task LoginDialog::WhileBusy(Task action) {
    InteractBtn(false);
    co_await action;
    InteractBtn(true);
}

void LoginDialog::InteractBtn(bool usable) {
    // The close button stays usable even during an action, so a slow network cannot lock the
    // player in.
    for (Button* button : panel->GetAll<Button>()) button->SetInteractable(usable || button == closeBtn);
}

}  // namespace gw
