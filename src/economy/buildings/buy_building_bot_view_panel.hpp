#pragma once

#include <array>

#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/building_data.hpp"

namespace gw {

class PriceButton;

/// The bottom sheet's offer of a factory or a building.
class BuyBuildingBotViewPanel : public Singleton<BuyBuildingBotViewPanel> {
public:
    /// For gold and for diamonds. Whoever opens the sheet binds them.
    std::array<Handle<PriceButton>, 2> buyFactoryBtn;

    /// `tier` and `factoryNumber` count from 0.
    void OpenBuyFactoryPanel(const BuildPrices& prices, int tier, int factoryNumber);
    void OpenBuyMainTwPanel(const BuildPrices& prices, BuildingType type);

protected:
    void OnCreate() override;

private:
    void ShowOffer(const BuildPrices& prices, const std::string& picture, bool isFactory);
};

}  // namespace gw
