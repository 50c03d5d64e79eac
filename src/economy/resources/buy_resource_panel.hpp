#pragma once

#include <vector>

#include "core/language/text_data.hpp"
#include "core/number/number.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class PriceButton;
class ResourceHouseManagerBase;
class Slider;

/// The bottom sheet's refill of a resource house, for gold. It follows the house's drain for as long as it is shown.
class BuyResourcePanel : public Singleton<BuyResourcePanel> {
public:
    void OpenBuyResourcesPanel(ResourceHouseManagerBase* house);

protected:
    void OnCreate() override;
    void OnDisable() override { drain.End(); }

private:
    /// The share of a full house's time that is left.
    float StockShare() const;
    void UpdateStock();
    void UpdatePrice();
    Task RunListDes(std::vector<TextData> lines);
    void OnClickBuyBtn();

    Handle<Slider> amountSlider;
    Handle<PriceButton> buyBtn;
    Handle<ResourceHouseManagerBase> resourceHouse;
    Subscription drain;
    Number currentSelectedResource;
};

}  // namespace gw
