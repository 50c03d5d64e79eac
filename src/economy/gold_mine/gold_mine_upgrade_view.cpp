/*
 * Draws one line of a factory: its value now, what the offered levels would add, its progress to
 * the tier's maximum and the buy button. Show takes everything from its arguments and keeps none
 * of it, so the row changes only when its owner calls it again.
 */
#include "economy/gold_mine/gold_mine_upgrade_view.hpp"

#include <fmt/format.h>

#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/gold_mine/factory_overlay.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

struct ValueTexts {
    std::string current;
    std::string gain;
};

std::string Rounded(float value, int decimals) {
    return Master::DecimalText(Master::RoundDecimals(value, decimals));
}

// The gain is the value after the offered levels compared with the value now. Seconds fall, so
// time subtracts the other way round: 5 seconds going to 4.6 gives a gain of 0.4. The tier's
// limits are already in the getters, so a gain never promises more than the tier allows.
ValueTexts TextsOf(const FactoryProduction& production, FactoryLine line, int levels) {
    const GoldFactoryData& data = production.Data();
    switch (line) {
        case FactoryLine::time: {
            const float seconds = data.GetTimeFactory();
            return {Rounded(seconds, 2) + "s",
                    fmt::format("(-{}s)", Rounded(seconds - data.GetTimeFactory(levels), 1))};
        }
        case FactoryLine::diamondChance: {
            const float percent = data.GetValueDiamondPercent();
            return {Rounded(percent, 2) + "%",
                    fmt::format("(+{}%)", Rounded(data.GetValueDiamondPercent(levels) - percent, 2))};
        }
        case FactoryLine::gold: {
            // Starting from the production's present value costs a step only for each offered
            // level, not for every level from the base.
            const Number& gold = production.GoldValue();
            return {gold.DisplayNumber(),
                    fmt::format("(+{})", (data.GetNextExploitedGold(gold, levels) - gold).DisplayNumber())};
        }
        // Leaves the switch for the return below, so that the function ends in a return on every
        // path.
        case FactoryLine::capacity:
            break;
    }
    const int capacity = production.ProductCapacity();
    return {std::to_string(capacity), fmt::format("(+{})", data.GetProductCapacity(levels) - capacity)};
}

}  // namespace

void GoldMineUpgradeView::OnCreate() {
    upgradeBtn = Find<PriceButton>("upgradeBtn");
}

// The discount is only for the tag and its text; the price is shown as the offer gives it.
void GoldMineUpgradeView::Show(const FactoryProduction& production, FactoryLine line, const UpgradeOffer& offer,
                               int discountPercent) {
    const GoldFactoryData& data = production.Data();
    const bool isMax = data.IsMaxLevel(line);
    const ValueTexts texts = TextsOf(production, line, offer.levels);
    Find<Text>("currentValue")->SetText(texts.current);
    Find<Text>("addValue")->SetText(isMax ? " " : texts.gain);
    Find<ChangeTextLanguageControl>("levelText")->SetText(LevelText(data, line));

    // At level 20 of 50 with 5 levels on offer, the two bars stand at 0.4 and 0.5. At the maximum
    // both are full, without a division.
    const auto shareAt = [&](int level) {
        return isMax ? 1 : static_cast<float>(level) / static_cast<float>(data.TierStats().MaxLevel(line));
    };
    Find<Image>("levelFill")->SetFillAmount(shareAt(data.Level(line)));
    Find<Image>("offerFill")->SetFillAmount(shareAt(data.Level(line) + offer.levels));

    Find("maxMark")->SetActive(isMax);
    upgradeBtn->SetActive(!isMax);
    upgradeBtn->SetPrice({CurrencyType::gold, offer.price});
    upgradeBtn->Find<ChangeTextLanguageControl>("label")->SetInserts({std::to_string(offer.levels)});
    Find("discount")->SetActive(discountPercent != 0);
    Find<ChangeTextLanguageControl>("discountText")->SetInserts({std::to_string(discountPercent)});
}

// Blinks the texts as they stand, so call it after Show has set the new values.
void GoldMineUpgradeView::PlayPurchase() {
    NoticeEffectManager::SetUpgradeEffect(Find("upgradeEffectPos"));
    NoticeEffectManager::SetFlashHighlight(GetObject());
    for (const char* id : {"levelText", "currentValue", "addValue"}) TweenManager::ScaleBlinkEffect(Find(id));
}

}  // namespace gw
