/*
 * Fills in the sheet's offer of a factory or a building. ShowOffer sets the picture, the heading
 * and both prices, and each opener adds the texts of its own kind. Both kinds share the same
 * views, so an opener has to overwrite whatever the last offer left there.
 */
#include "economy/buildings/buy_building_bot_view_panel.hpp"

#include "core/language/change_text_language_control.hpp"
#include "economy/buildings/construction_type.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

void BuyBuildingBotViewPanel::OnCreate() {
    buyFactoryBtn = {Find<PriceButton>("buyByGoldBtn"), Find<PriceButton>("buyByDiamondBtn")};
}

void BuyBuildingBotViewPanel::OpenBuyFactoryPanel(const BuildPrices& prices, int tier, int factoryNumber) {
    ShowOffer(prices, "city_icons/factory/" + std::to_string(tier), true);
    // Numbers count from 0 in the code and from 1 for the player: factoryNumber 4 reads as 5.
    Find<ChangeTextLanguageControl>("nameFactoryText")->SetInserts({std::to_string(factoryNumber + 1)});
    Find<ChangeTextLanguageControl>("tierFactoryText")->SetInserts({std::to_string(tier + 1)});
    auto* description = Find<ChangeTextLanguageControl>("offerText");
    // SetText replaces the text of the previous offer, and AddText then appends to it, so their
    // order matters.
    description->SetText({"building", "new factory descrip"});
    description->AddText({"gold mine upgrade", "factory effect 0", {}, "\n"});
}

void BuyBuildingBotViewPanel::OpenBuyMainTwPanel(const BuildPrices& prices, BuildingType type) {
    ShowOffer(prices, ConstructionType::Of(type).IconName(), false);
    Find<ChangeTextLanguageControl>("offerText")->SetText({"main menu", std::string(NameOf(type))});
}

void BuyBuildingBotViewPanel::ShowOffer(const BuildPrices& prices, const std::string& picture, bool isFactory) {
    Find<Image>("offerPicture/icon")->SetPicture(picture);
    Find("factoryHeading")->SetActive(isFactory);
    buyFactoryBtn[0]->SetPrice({CurrencyType::gold, prices[0]});
    buyFactoryBtn[1]->SetPrice({CurrencyType::diamond, prices[1]});
}

}  // namespace gw
