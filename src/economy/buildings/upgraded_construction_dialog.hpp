#pragma once

#include <array>
#include <vector>

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class PriceButton;
class UpgradeLvTw;
struct UpgradeDetail;

/// Shows what a construction's next level brings, and sells it for potions or diamonds.
class UpgradedConstructionDialog : public Singleton<UpgradedConstructionDialog, DialogBase> {
public:
    /// For potions and for diamonds.
    std::array<Handle<PriceButton>, 2> buyBtn;

    void SetupDialog(UpgradeLvTw* upgradeLv);

protected:
    void OnCreate() override;

private:
    void UpdateUpgradeDetail(const std::vector<UpgradeDetail>& details);
    void UpdateRequireAndPrice();
    void OnClickBuyBtn(const PriceButton* button);
    void UpgradeConstruction();
    void Celebrate();

    Handle<UpgradeLvTw> tile;
};

}  // namespace gw
