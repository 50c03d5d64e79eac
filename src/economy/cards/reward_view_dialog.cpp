/*
 * Opens the shared reward dialog for cards or for currencies, passing its setup and closing hooks
 * to OpenDialog.
 */
#include "economy/cards/reward_view_dialog.hpp"

#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenRewardViewDialog(const RewardCards& listCardBase, const std::vector<TextData>& textDatas,
                                  Action onSetup, Action onClose) {
    RewardViewDialog* dialog = RewardViewDialog::Instance;
    // The lambda copies the cards and texts, so it does not depend on the caller's lists. It is
    // listed ahead of onSetup because SetupDialog hides the buttons that onSetup may show.
    OpenDialog(dialog, "sfx_pave", {[=] { dialog->SetupDialog(listCardBase, textDatas); }, onSetup}, {onClose});
}

void Dialog::OpenRewardViewDialog(const std::vector<Currency>& currencies, const std::vector<TextData>& textDatas,
                                  Action onSetup, Action onClose) {
    RewardViewDialog* dialog = RewardViewDialog::Instance;
    OpenDialog(dialog, "sfx_pave", {[=] { dialog->SetupDialog(currencies, textDatas); }, onSetup}, {onClose});
}

void RewardViewDialog::OnCreate() {
    RewardDialogBase::OnCreate();
    rewardsView = Find<RewardsView>("rewardsView");
}

}  // namespace gw
