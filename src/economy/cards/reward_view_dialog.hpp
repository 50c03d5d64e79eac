#pragma once

#include "economy/cards/reward_dialog_base.hpp"
#include "economy/cards/rewards_view.hpp"

namespace gw {

/// Shows a reward as a strip, and pays nothing by itself. Opened by `Dialog::OpenRewardViewDialog`.
class RewardViewDialog : public Singleton<RewardViewDialog, RewardDialogBase> {
public:
    Handle<RewardsView> rewardsView;

    /// `reward` is a list of cards or of currencies.
    void SetupDialog(const auto& reward, const std::vector<TextData>& textDatas) {
        SetupFrame(textDatas);
        rewardsView->SetupRewards(reward);
    }

protected:
    void OnCreate() override;
};

}  // namespace gw
