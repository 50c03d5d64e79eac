/*
 * Compares the version stored with the player's data to the running one, and offers a diamond
 * bonus while they differ. The same test drives the badge, the dialog opened at home and the claim
 * button. Claiming stores the running version, which ends all three.
 */
#include "ui/settings/news_control.hpp"

#include "backend/cloud/pull_source_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/version.hpp"
#include "core/language/change_text_language_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace gw {
namespace {

// A reference, so that assigning to it changes the player's data.
std::string& LastVer() {
    return UserAssetManager::Instance->data->lastVer;
}

bool IsBonusDue() {
    // Tests for any difference, not for a newer version.
    return LastVer() != appVersion;
}

Currency Bonus() {
    return {CurrencyType::diamond, PullSourceManager::diamondUpdateVer};
}

void UpdateBadge() {
    SettingDialog::Instance->notiControl.SetNoteValue("news", IsBonusDue() ? 1 : 0);
}

}  // namespace

void Dialog::OpenUpdateNewsDialog(Action onSetup, Action onClose) {
    OpenDialog(UpdateNewsDialog::Instance, "get_reward_money", {onSetup}, {onClose});
}

void UpdateNewsDialog::OnCreate() {
    DialogBase::OnCreate();
    noticeTextContent = Find<ChangeTextLanguageControl>("noticeTextContent");
    getRewardNoticeTextBtn = Find<Button>("getRewardNoticeTextBtn");
}

void NewsControl::OnCreate() {
    // Both dialogs must have run their OnCreate by now, since that is where these buttons are
    // found.
    SettingDialog::Instance->newsBtn->SetOnClick(this, &NewsControl::OpenNewsDialog);
    UpdateNewsDialog::Instance->getRewardNoticeTextBtn->SetOnClick(this, &NewsControl::Claim);
    MainMenuControl::OnInitScene.Subscribe(this, &NewsControl::InitNew);
    // A new player has missed no update.
    if (LastVer() == UserAssetData{}.lastVer) LastVer() = appVersion;
}

void NewsControl::InitNew(bool isAfterTut) {
    UpdateBadge();
    // After the tutorial the dialog is held back, but the badge has already been set.
    if (IsBonusDue() && !isAfterTut) OpenNewsDialog();
}

void NewsControl::OpenNewsDialog() {
    Dialog::OpenUpdateNewsDialog(Guard([this] { SetupNews(); }));
}

void NewsControl::SetupNews() {
    const UpdateNewsDialog& dialog = *UpdateNewsDialog::Instance;
    dialog.getRewardNoticeTextBtn->SetActive(IsBonusDue());
    dialog.noticeTextContent->SetText({"version anno", "change log update"});
    if (!IsBonusDue()) return;
    dialog.noticeTextContent->AddText({"version anno", "bonus reward", {Bonus().amount.DisplayNumber()}, "\n\n"});
}

void NewsControl::Claim() {
    // Stored at the press, though the diamonds are credited only when the icons land. UpdateBadge
    // below relies on it to clear the badge.
    LastVer() = appVersion;
    const Object* button = UpdateNewsDialog::Instance->getRewardNoticeTextBtn->GetObject();
    MoneyEffect::PlayMoneyEffect(Bonus(), button->WorldPosition());
    UpdateBadge();
    Dialog::OnClickCloseDialog();
}

}  // namespace gw
