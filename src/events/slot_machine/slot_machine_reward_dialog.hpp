#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class Text;

/// Shows the gold of a winning spin. The setup hook of `Dialog::OpenRewardSlotMachine` fills and binds it.
class SlotMachineRewardDialog : public Singleton<SlotMachineRewardDialog, DialogBase> {
public:
    Handle<Text> rewardText;
    Handle<Button> claimBtn;

protected:
    void OnCreate() override;
};

}  // namespace gw
