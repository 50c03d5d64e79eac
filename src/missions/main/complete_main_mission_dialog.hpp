#pragma once

#include "economy/cards/reward_card.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Hails a finished chapter and shows its reward, which the caller hands out when it closes.
class CompleteMainMissionDialog : public Singleton<CompleteMainMissionDialog, DialogBase> {
public:
    void SetupDialog(const RewardCards& cards);

protected:
    void OnCreate() override;
};

}  // namespace gw
