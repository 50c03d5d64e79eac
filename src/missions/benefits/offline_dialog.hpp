#pragma once

#include "core/number/number.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Welcomes the player back with the gold of the time away. It pays nothing by itself.
class OfflineDialog : public Singleton<OfflineDialog, DialogBase> {
public:
    static constexpr float adCoeff = 10;

    Handle<Button> collectBtn;
    Handle<Button> collectX10Btn;

    /// Picks a tip.
    void SetupDialog();
    void ShowReward(int seconds, const Number& gold);
    /// Where the gold flies from.
    Vec2 RewardPosition() const { return Find("rewardBg")->WorldPosition(); }

protected:
    void OnCreate() override;
};

}  // namespace gw
