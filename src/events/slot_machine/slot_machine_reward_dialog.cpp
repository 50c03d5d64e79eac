/*
 * Opens the prize dialog with the caller's hooks and finds its text and button in `OnCreate`,
 * which must happen before the setup hook fills them.
 */
#include "events/slot_machine/slot_machine_reward_dialog.hpp"

#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenRewardSlotMachine(Action onSetup, Action onClose) {
    OpenDialog(SlotMachineRewardDialog::Instance, "click_Xmas", {onSetup}, {onClose});
}

void SlotMachineRewardDialog::OnCreate() {
    DialogBase::OnCreate();
    rewardText = Find<Text>("rewardText");
    claimBtn = Find<Button>("claimBtn");
}

}  // namespace gw
