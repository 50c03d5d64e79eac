#pragma once

#include <memory>

#include "economy/gold_mine/gold_mine_data.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Shows a factory's tier beside the next, and sells the step. At the top tier it only shows that tier's bonuses.
class UpgradeFactoryDialog : public Singleton<UpgradeFactoryDialog, DialogBase> {
public:
    void SetupUpgradeFactory(int factoryOrder);

protected:
    void OnCreate() override;

private:
    void ShowBenefits(const FactoryTierStats& current, const FactoryTierStats& next);
    void UpdateMoneyColor();
    void OnClickImproveBtn();

    Handle<Button> improveBtn;
    std::shared_ptr<GoldFactoryData> factory;
    int slot = 0;
};

}  // namespace gw
