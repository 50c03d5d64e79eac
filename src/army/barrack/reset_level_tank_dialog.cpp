/*
 * Opens the reset dialog with the refund on offer and the diamond fee from the game data. The
 * dialog's own fill is listed before the caller's `onSetup`, and `onClose` is handed on for the
 * closing.
 */
#include "army/barrack/reset_level_tank_dialog.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "economy/cards/rewards_view.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

void Dialog::OpenResetTankDialog(const std::vector<Currency>& currencies, Action onSetup, Action onClose) {
    ResetLevelTankDialog* dialog = ResetLevelTankDialog::Instance;
    // The capture copies the list of currencies, so the step doesn't depend on how long the
    // caller's vector lives.
    OpenDialog(dialog, "sfx_pave", {[=] { dialog->SetupDialog(currencies); }, onSetup}, {onClose});
}

void ResetLevelTankDialog::OnCreate() {
    DialogBase::OnCreate();
    rewardsView = Find<RewardsView>("rewardsView");
    resetBtn = Find<PriceButton>("confirmResetBtn");
}

void ResetLevelTankDialog::SetupDialog(const std::vector<Currency>& refund) {
    rewardsView->SetupRewards(refund);
    resetBtn->SetPrice({CurrencyType::diamond, GameData().upgradeArmiesStats.upgradeHeavyTankStats.resetTankDiamond});
}

}  // namespace gw
