#pragma once

#include "economy/cards/reward_card.hpp"
#include "economy/cards/reward_dialog_base.hpp"

namespace gw {

/// Shows a reward card by card. Opened by `Dialog::OpenCardPackageView`.
class CardPackageViewDialog : public Singleton<CardPackageViewDialog, RewardDialogBase> {
public:
    void SetupDialog(const RewardCards& cards, const std::vector<TextData>& texts);
};

}  // namespace gw
