/*
 * Sells a refill for the house it was opened with. Each tick of the house's UpdateTime and each
 * move of the slider leads to UpdatePrice, which sets the selected amount, the price on the button
 * and the preview bar together. The purchase uses that stored amount and price, so the two must
 * come from the same UpdatePrice call. Beside this, an endless task cycles through the house's
 * description lines.
 */
#include "economy/resources/buy_resource_panel.hpp"

#include <algorithm>

#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/resources/resource_house_manager_base.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

constexpr float lineFadeSeconds = 0.5f;
constexpr float lineShownSeconds = 3;

void PlayRefillSound(ResourceHouseType type) {
    if (type == ResourceHouseType::Security) {
        MusicManager::PlaySound("attacking", {.ignoreIfPlaying = true});
    } else {
        MusicManager::PlaySound(type == ResourceHouseType::Turbine ? "sfx_lowvoltage" : "build_confirm");
    }
}

void ReportPurchase(ResourceHouseType type, const Number& amount) {
    // The mission takes a plain int, so huge amounts are capped, while the record adds up the full
    // Number over all resource types.
    MissionDataManager::BuyResource(type, SaturateToInt(amount.LongValue()));
    Number& bought = MissionDataManager::Instance->recordData->boughtResource;
    bought += amount;
    RecordManager::UpdateResourceRecord(bought);
}

}  // namespace

void BuyResourcePanel::OnCreate() {
    amountSlider = Find<Slider>("amountSlider");
    buyBtn = Find<PriceButton>("buyResourceBtn");
    amountSlider->OnValueChanged.Subscribe(this, &BuyResourcePanel::UpdatePrice);
    buyBtn->SetOnClick(this, &BuyResourcePanel::OnClickBuyBtn);
    Find<Button>("lessBtn")->SetOnClick(this, [this] { amountSlider->SetValue(amountSlider->Value() - 1); });
    Find<Button>("moreBtn")->SetOnClick(this, [this] { amountSlider->SetValue(amountSlider->Value() + 1); });
}

void BuyResourcePanel::OpenBuyResourcesPanel(ResourceHouseManagerBase* house) {
    resourceHouse = house;
    Find<Image>("resourcePicture/icon")->SetPicture(LoadSource::ResourceIcon(house->statsBase->resourceType));
    // Set silently, since UpdateStock below prices the panel anyway.
    amountSlider->SetValueWithoutNotify(0);
    drain = house->UpdateTime.Subscribe(this, &BuyResourcePanel::UpdateStock);
    UpdateStock();
    StartTask(RunListDes(house->ListDes()));
}

float BuyResourcePanel::StockShare() const {
    // The casts avoid integer division, and the cap holds the share at 1 if the time left exceeds
    // maxTime.
    return std::min(static_cast<float>(resourceHouse->resourceTime) / static_cast<float>(resourceHouse->maxTime), 1.0f);
}

void BuyResourcePanel::UpdateStock() {
    const ResourceHouseManagerBase& house = *resourceHouse;
    Find<ChangeTextLanguageControl>("timeText")->SetInserts({Master::ConvertSecond(house.resourceTime)});
    Find<Image>("progressImage")->SetFillAmount(StockShare());
    Find<Text>("progressText")
        ->SetText(house.statsBase->currentValue.DisplayNumber() + "/" + house.maxValue.DisplayNumber());
    UpdatePrice();
}

void BuyResourcePanel::UpdatePrice() {
    const float wanted = amountSlider->Value() / amountSlider->Max();
    // Only the missing part can be bought. With 0.7 in stock and the slider at half, 0.3 of
    // maxValue is selected, and with the slider left there the amount grows as the stock drains,
    // up to half.
    currentSelectedResource = resourceHouse->maxValue * std::min(wanted, 1 - StockShare());
    buyBtn->SetPrice(
        {CurrencyType::gold, ResourcePrice(currentSelectedResource, resourceHouse->statsBase->resourceType)});
    Find<Text>("addedText")->SetText("+" + currentSelectedResource.DisplayNumber());
    Find("addedText")->SetActive(!currentSelectedResource.IsZero());
    Find<Image>("nextValueImage")->SetFillAmount(StockShare() + wanted);
}

// Takes the lines by value, so the coroutine keeps its own copy across the waits. There must be at
// least one line, as the first is read at once.
Task BuyResourcePanel::RunListDes(std::vector<TextData> lines) {
    auto* description = Find<ChangeTextLanguageControl>("descriptionText");
    Object* object = description->GetObject();
    // Ends a fade left over from an earlier opening, which would otherwise compete for the
    // opacity.
    Tween::KillAll(object);
    object->SetOpacity(0);
    for (std::size_t line = 0;; line = (line + 1) % lines.size()) {
        description->SetText(lines[line]);
        co_await TweenManager::TweenOpacity(object, 1, lineFadeSeconds);
        co_await RealSeconds(lineShownSeconds);
        co_await TweenManager::TweenOpacity(object, 0, lineFadeSeconds);
    }
}

void BuyResourcePanel::OnClickBuyBtn() {
    // A refused payment leaves the panel open and still following the drain.
    if (!UserAssetManager::SubtractCurrenciesUser(buyBtn->Price())) return;
    // The refill ticks at once, which must not price the sheet anew.
    drain.End();
    PlayRefillSound(resourceHouse->houseType);
    ReportPurchase(resourceHouse->houseType, currentSelectedResource);
    resourceHouse->BuyResource(currentSelectedResource);
    BotViewPanel::OnClickCloseBotViewPanel();
}

}  // namespace gw
