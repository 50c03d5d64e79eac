/*
 * Checks a new name, claims it on the server, and only then charges for it and puts it in the
 * game. Submit turns away an invalid name at once or starts CheckName, which asks whether the name
 * is unique, has RecordSync claim it, and hands over to Rename. The free renames left decide which
 * of two buttons shows, though both lead to Submit. Input is locked while a check runs, and a
 * reset of the game or a sign-out stops the check.
 */
#include "social/players/change_user_name_dialog.hpp"

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud_save/record_sync.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/canvas/text.hpp"
#include "social/foreign_text.hpp"
#include "social/players/player_lookup.hpp"
#include "social/players/user_name.hpp"
#include "social/players/user_profile_dialog.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

void Dialog::OpenChangeUserNameDialog(Action onSetup, Action onClose) {
    ChangeUserNameDialog* dialog = ChangeUserNameDialog::Instance;
    OpenDialog(dialog, "sfx_pave", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void ChangeUserNameDialog::OnCreate() {
    DialogBase::OnCreate();
    nameInputField = Find<InputField>("nameInput");
    checkNameText = Find<ChangeTextLanguageControl>("checkNameText");
    freeBtn = Find<Button>("freeBtn");
    diamondBtn = Find<PriceButton>("diamondBtn");
    nameInputField->characterLimit = maxNameLength;
    freeBtn->SetOnClick(this, &ChangeUserNameDialog::Submit);
    diamondBtn->SetOnClick(this, &ChangeUserNameDialog::Submit);
    GameController::OnResetLocalGame.Subscribe(this, &ChangeUserNameDialog::DropCheck);
    CloudManager::OnSignOut.Subscribe(this, &ChangeUserNameDialog::DropCheck);
}

void ChangeUserNameDialog::SetupDialog() {
    nameInputField->SetText("");
    nameInputField->Focus();
    checkNameText->SetActive(false);
    // With 2 left, the free button shows and its label gets the 2; at 0 the diamond button takes
    // its place.
    const int freeTimes = UserAssetManager::Instance->data->changeUserNameTimes;
    freeBtn->SetActive(freeTimes > 0);
    freeBtn->Find<ChangeTextLanguageControl>("label")->SetText({"profile", "free rename", {std::to_string(freeTimes)}});
    diamondBtn->SetActive(freeTimes <= 0);
    diamondBtn->SetPrice({CurrencyType::diamond, UserAssetManager::changeNameDiamond});
    // Written out, since a round price reads better whole than as "1K".
    diamondBtn->Find<Text>("amount")->SetText(std::to_string(UserAssetManager::changeNameDiamond));
}

void ChangeUserNameDialog::Submit() {
    MusicManager::PlaySound("sfx_pave");
    const std::string name = nameInputField->GetText();
    if (!IsValidUserName(name, LocalDataManager::localUserName)) return Complain("invalid name");
    // The handle lets DropCheck stop the check; the locked buttons keep a second one from starting
    // beside it.
    check = StartTask(CheckName(name));
}

// Takes the name by value, since Submit's own string is gone by the time the server answers.
Task ChangeUserNameDialog::CheckName(std::string name) {
    SetBusy(true);
    bool isUnique = false;
    co_await PlayerLookup::CheckUniqueName(name, isUnique);
    // Asked before the claim, so that a name the player cannot pay for is not claimed in the
    // record.
    const bool isPayable = CanPay();
    // Another player may ask for the same name at the same moment: only the record that the server stores it in has it.
    SyncResult claimed = SyncResult::Failed;
    if (isUnique && isPayable) co_await RecordSync::ClaimUserName(name, claimed);
    SetBusy(false);
    if (isUnique && !isPayable) {
        // Refuses, with the wallet's own message and sound.
        UserAssetManager::SubtractCurrenciesUser(diamondBtn->Price());
    } else if (claimed == SyncResult::Done) {
        Rename(name);
    } else {
        // A taken name and a claim that did not go through both end here, with one message.
        Complain("used name");
    }
}

bool ChangeUserNameDialog::CanPay() const {
    return UserAssetManager::Instance->data->changeUserNameTimes > 0 ||
           UserAssetManager::CanAfford(diamondBtn->Price());
}

void ChangeUserNameDialog::Rename(const std::string& name) {
    // A reference into the stored data, so the decrement counts there.
    int& freeTimes = UserAssetManager::Instance->data->changeUserNameTimes;
    if (freeTimes > 0) {
        --freeTimes;
    } else if (!UserAssetManager::SubtractCurrenciesUser(diamondBtn->Price())) {
        // Spent during the claim; the next save gives the record the name that the game still has.
        return;
    }
    LocalDataManager::localUserName = name;
    CloudManager::SaveDataImmediately();
    UserProfileDialog::Instance->SetupDialog();
    // The player may have closed this dialog or opened another over it during the check; closing
    // without asking would then shut the wrong one.
    if (Dialog::TopDialog() == this) Dialog::OnClickCloseDialog();
}

void ChangeUserNameDialog::Complain(const std::string& key) {
    checkNameText->SetText({"UI", key});
    checkNameText->SetActive(true);
}

void ChangeUserNameDialog::SetBusy(bool busy) {
    nameInputField->interactable = !busy;
    freeBtn->SetInteractable(!busy);
    diamondBtn->SetInteractable(!busy);
}

void ChangeUserNameDialog::DropCheck() {
    check.Stop();
    // A stopped task does not reach its own SetBusy(false), so the input is unlocked here.
    SetBusy(false);
}

}  // namespace gw
