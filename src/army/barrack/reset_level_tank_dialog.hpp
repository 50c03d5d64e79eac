#pragma once

#include <vector>

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class PriceButton;
class RewardsView;
struct Currency;

/// Offers to take a tank back to its first level, for a fee and a refund. Its opener binds `resetBtn`.
class ResetLevelTankDialog : public Singleton<ResetLevelTankDialog, DialogBase> {
public:
    Handle<RewardsView> rewardsView;
    Handle<PriceButton> resetBtn;

    void SetupDialog(const std::vector<Currency>& refund);

protected:
    void OnCreate() override;
};

}  // namespace gw
