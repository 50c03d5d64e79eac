/*
 * Shows a finished chapter's title and reward cards in a dialog whose claim button does nothing
 * but close it, so whatever follows the claim hangs on the caller's onClose.
 */
#include "missions/main/complete_main_mission_dialog.hpp"

#include "economy/cards/card_package_view.hpp"
#include "missions/main/main_mission_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenCompleteMainMissionDialog(const RewardCards& listReward, Action onSetup, Action onClose) {
    CompleteMainMissionDialog* dialog = CompleteMainMissionDialog::Instance;
    // The [=] copies the whole card list, not the reference, so the setup step doesn't depend on
    // the caller's list living on.
    OpenDialog(dialog, "reward_chapter_complete", {[=] { dialog->SetupDialog(listReward); }, onSetup}, {onClose});
}

void CompleteMainMissionDialog::OnCreate() {
    DialogBase::OnCreate();
    Find<Button>("claimBtn")->SetOnClick(this, [] { Dialog::OnClickCloseDialog(); });
}

void CompleteMainMissionDialog::SetupDialog(const RewardCards& cards) {
    MainMissionManager::SetupTitleChapter(panel);
    Find<CardPackageView>("packageView")->SetupListCards(cards);
}

}  // namespace gw
