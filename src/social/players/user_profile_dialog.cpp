/*
 * Shows the player's own profile and hands out the rewards for risen records. A rise sets the
 * record's flag in `rewardState` and raises its counter; the counters redraw the rank icons, and
 * their parent redraws the badge on the home screen's avatar. A tap on an icon with a waiting
 * reward opens the card package, and claiming it clears both flag and counter. The flags are the
 * lasting state, from which the counters are rebuilt when the data is loaded or reset.
 */
#include "social/players/user_profile_dialog.hpp"

#include <fmt/format.h>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/load_source.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "social/players/profile_view.hpp"
#include "social/players/record_progress.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/user_manager.hpp"

namespace gw {
namespace {

RecordsData& Records() {
    return *MissionDataManager::Instance->recordData;
}

void OnClickChangeUserName() {
    if (CloudManager::IsGuest()) return Dialog::OpenLoginDialog();
    Dialog::OpenChangeUserNameDialog();
}

}  // namespace

void Dialog::OpenUserProfileDialog(Action onSetup, Action onClose) {
    UserProfileDialog* dialog = UserProfileDialog::Instance;
    OpenDialog(dialog, "get_reward_money", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void UserProfileDialog::OnCreate() {
    DialogBase::OnCreate();
    view = Find<ProfileView>("profile");
    Find<Button>("changeUserNameBtn")->SetOnClick(this, OnClickChangeUserName);
    Find<Button>("changeUserAvaBtn")->SetOnClick(this, [] { Dialog::OpenChangeUserAvaDialog(); });
    // Needs `view`, whose rank icons get their tap handlers here.
    CreateCounters();
    UserAssetManager::OnUserAssetDataReady.Subscribe(this, &UserProfileDialog::RecountRewards);
    GameController::OnResetLocalGame.Subscribe(this, &UserProfileDialog::RecountRewards);
    UserAssetManager::OnExpChange.Subscribe(this, &UserProfileDialog::RefreshIfShown);
    RecordManager::OnChangeProgress.Subscribe(this, &UserProfileDialog::RefreshIfShown);
    RecordManager::OnChangeRecordRank.Subscribe(this, &UserProfileDialog::OnChangeRecordRank);
    // While there is no `UserManager` the badge cannot be drawn, so it is brought up to date after
    // each scene load.
    LoadSceneManager::OnLoadSceneDone.Subscribe(this, &UserProfileDialog::UpdateHomeBadge);
}

void UserProfileDialog::CreateCounters() {
    // Made before the counters of the records, which are attached to it.
    parentNote = notiControl.AddNote("parent", [this] { UpdateHomeBadge(); });
    for (int order = 0; order < recordCount; ++order) {
        notiControl.AddNote(
            std::to_string(order), [this, order] { UpdateRankIcon(order); }, parentNote);
        view->RankIcon(order)->SetOnClick(this, [this, order] { OfferReward(order); });
    }
}

void UserProfileDialog::RecountRewards() {
    for (int order = 0; order < recordCount; ++order) {
        // Both are needed, because the reward is looked up by rank and a record without one has
        // none to give.
        const bool isWaiting = Records().rewardState[order] && Records().recordRanks[order] != RecordsData::noRank;
        // The flag tells only that something is waiting, so a recount gives 1 however many rises
        // came before it.
        notiControl.SetNoteValue(std::to_string(order), isWaiting ? 1 : 0);
    }
}

void UserProfileDialog::SetupDialog() {
    Find("unboundText")->SetActive(CloudManager::IsGuest());
    ShowProfile();
}

void UserProfileDialog::RefreshIfShown() {
    // Wallet and record events also come while the dialog is closed. Nothing is lost by skipping
    // them, as `SetupDialog` draws everything afresh on opening.
    if (IsShown()) ShowProfile();
}

void UserProfileDialog::ShowProfile() {
    const UserAssetData& wallet = *UserAssetManager::Instance->data;
    // Fields that are not named here, such as the guild, keep their defaults.
    view->Show({.playerName = LocalDataManager::localUserName,
                .avaId = wallet.avaId,
                .levelPlayer = wallet.level,
                .recordRanks = Records().recordRanks});
    Find<Image>("expBar/fill")->SetFillAmount(UserAssetManager::ExpRate());
    Find<Text>("expBar/label")
        ->SetText(fmt::format("Exp: {} / {}", wallet.currentExp.DisplayNumber(),
                              UserAssetManager::TotalExpAtLevel().DisplayNumber()));
    for (int order = 0; order < recordCount; ++order) {
        const auto record = static_cast<RecordType>(order);
        view->SetProgressText(order, RecordProgressText(record, Records(), GoldFactoryDataManager::NumberFactory()));
    }
}

void UserProfileDialog::ChangeUserAvaDisplay() {
    ShowProfile();
    // The dialog can be used where the home screen, and so its avatar, does not exist.
    if (!UserManager::Instance) return;
    UserManager::Instance->userAva->SetPicture(LoadSource::Avatar(UserAssetManager::Instance->data->avaId));
}

void UserProfileDialog::OnChangeRecordRank(int order) {
    // Without the flag, the next `RecountRewards` would set the counter back to 0 and the reward
    // could no longer be claimed.
    Records().rewardState[order] = true;
    notiControl.ChangeNoteValue(std::to_string(order), 1);
}

void UserProfileDialog::OfferReward(int order) {
    // `UpdateRankIcon` lets taps through only while the record's counter is above 0, which keeps
    // records with nothing to claim from coming here.
    const int package = GameData().recordsStats[order].idReward.at(Records().recordRanks[order]);
    const RewardCards cards = CardPackage::GetTotalCardsInPackage(package);
    // Runs later, from the package dialog's button, so it holds its own copy of the cards: what is
    // given is exactly what was shown.
    const auto claim = [this, order, cards] {
        // Flag and counter are cleared together. A flag left set would bring the reward back at
        // the next recount, and a counter left standing would keep the icon open to taps.
        Records().rewardState[order] = false;
        notiControl.ResetNoteValue(std::to_string(order));
        GetCardPanel::ShowAndGetCard(cards);
        Dialog::OnClickCloseDialog();
    };
    Dialog::OpenCardPackageView(cards, CardPackageViewDialog::RewardTexts(), [this, claim] {
        CardPackageViewDialog::Instance->SetNormalBtnClaim()->SetOnClick(this, claim);
    });
}

void UserProfileDialog::UpdateRankIcon(int order) {
    const int count = notiControl.GetChildValue(std::to_string(order));
    Object* icon = view->RankIcon(order)->GetObject();
    // The icon takes taps only while a reward waits, so the notice number and the tap always go
    // together.
    icon->SetTakesInput(count > 0);
    if (count == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(icon);
    NoticeEffectManager::SetNoticeNumberIcon(icon, count, false);
}

void UserProfileDialog::UpdateHomeBadge() {
    if (!UserManager::Instance) return;
    Object* avatar = UserManager::Instance->avaBg->GetObject();
    // The parent's value stands for all the records, so the badge goes only when none of them has
    // a reward waiting.
    if (parentNote->currentValue == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(avatar);
    NoticeEffectManager::SetNoticeNumberIcon(avatar, parentNote->currentValue, true, {-14, 14}, {1, 0});
}

}  // namespace gw
