#pragma once

#include "economy/gold_mine/factory_production.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class PriceButton;

/// One line of a factory on the upgrade panel: its value, its level and what the next purchase costs and gains.
/// Layout: `gold_mine/upgrade_row`.
class GoldMineUpgradeView : public Component {
public:
    Handle<PriceButton> upgradeBtn;

    void Show(const FactoryProduction& production, FactoryLine line, const UpgradeOffer& offer, int discountPercent);
    void PlayPurchase();

protected:
    void OnCreate() override;
};

}  // namespace gw
