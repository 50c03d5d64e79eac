/*
 * Fills and runs the dialog that raises a factory by one tier. SetupUpgradeFactory takes the
 * factory's record from GoldMineControl and keeps it with its slot; the price colours and the
 * purchase read that record, so it has to run before them. Currency changes while the dialog is
 * shown recolour the price, and a successful payment hands the slot back to GoldMineControl and
 * closes the dialog.
 */
#include "economy/gold_mine/upgrade_factory_dialog.hpp"

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {

namespace {

/// One bonus that a tier may have, with the id of its line.
struct Benefit {
    std::string_view id;
    bool applies = false;
    std::vector<std::string> inserts;
};

// The order of the entries is fixed, since ShowBenefits compares two tiers index by index. The
// critical bonuses apply by their rate, not their value: a value of 5 with a rate of 0 does not
// count.
std::array<Benefit, 4> BenefitsOf(const FactoryTierStats& stats) {
    using std::to_string;
    return {
        {{"criticalGold", stats.xGoldRate != 0, {to_string(stats.xGoldValue), to_string(stats.xGoldRate)}},
         {"criticalDiamonds", stats.xDiamondRate != 0, {to_string(stats.xDiamondValue), to_string(stats.xDiamondRate)}},
         {"extraChance", stats.increaseDiamondRate != 0, {to_string(stats.increaseDiamondRate)}},
         {"extraDiamonds", stats.increaseDiamondValue != 0, {to_string(stats.increaseDiamondValue)}}}};
}

void ShowTier(Object* card, int tier) {
    card->Find<Image>("picture")->SetPicture(FactoryPicture(tier));
    card->Find<Image>("rarity")->SetPicture(FactoryRarity(tier));
    card->Find<ChangeTextLanguageControl>("name")->SetText(FactoryTierName(tier));
    // Read from the tier's table, so the levels bought on this factory do not show here.
    const Number gold = GameData().factoriesStats.tierStats[tier].exploitedGold[0];
    card->Find<ChangeTextLanguageControl>("baseGold/label")->SetInserts({gold.DisplayNumber()});
}

}  // namespace

void Dialog::OpenUpgradeFactory(Action onSetup, Action onClose) {
    OpenDialog(UpgradeFactoryDialog::Instance, "click_barrack", {onSetup}, {onClose});
}

void UpgradeFactoryDialog::OnCreate() {
    DialogBase::OnCreate();
    improveBtn = Find<Button>("improveBtn");
    improveBtn->SetOnClick(this, &UpgradeFactoryDialog::OnClickImproveBtn);
    UserAssetManager::OnChangeCurrencies.Subscribe(this, [this] {
        // UpdateMoneyColor dereferences factory, which is null until the first setup, so changes
        // that come while the dialog is hidden must not reach it.
        if (IsShown()) UpdateMoneyColor();
    });
}

void UpgradeFactoryDialog::SetupUpgradeFactory(int factoryOrder) {
    slot = factoryOrder;
    factory = GoldMineControl::Instance->Data().listGoldFactory.at(slot);
    const bool hasNext = !factory->IsTopTier();
    // At the top tier this falls back to the tier itself, which keeps the tierStats lookup in
    // range and makes ShowBenefits compare the tier with itself.
    const int nextTier = hasNext ? factory->tier + 1 : factory->tier;
    ShowTier(Find("currentTier"), factory->tier);
    ShowTier(Find("nextTier"), nextTier);
    ShowBenefits(factory->TierStats(), GameData().factoriesStats.tierStats[nextTier]);
    for (const char* id : {"arrow", "nextTier", "purchase"}) Find(id)->SetActive(hasNext);
    Find("topTierText")->SetActive(!hasNext);

    const bool isReady = factory->IsUpgradeAble();
    Find("requireText")->SetActive(!isReady);
    improveBtn->SetInteractable(isReady);
    if (isReady) {
        NoticeEffectManager::SetNoticeIcon(improveBtn->GetObject(), false);
    } else {
        NoticeEffectManager::SetOffNoticeIcon(improveBtn->GetObject());
    }
    for (const Currency& price : factory->TierStats().TierUpgradePrice()) {
        Find(NameOf(price.type))->Find<Text>("label")->SetText(price.amount.DisplayNumber());
    }
    UpdateMoneyColor();
}

void UpgradeFactoryDialog::ShowBenefits(const FactoryTierStats& current, const FactoryTierStats& next) {
    const auto owned = BenefitsOf(current);
    const auto offered = BenefitsOf(next);
    for (std::size_t index = 0; index < owned.size(); ++index) {
        // The next tier's numbers win, and the current ones stand in when the next tier lacks the
        // bonus. With neither, the line is hidden, so the mark set below shows only on a bonus
        // that the next tier brings in.
        const Benefit& shown = offered[index].applies ? offered[index] : owned[index];
        Object* line = Find(shown.id);
        line->SetActive(shown.applies);
        line->Find<ChangeTextLanguageControl>("label")->SetInserts(shown.inserts);
        line->Find("newMark")->SetActive(!owned[index].applies);
    }
}

void UpgradeFactoryDialog::UpdateMoneyColor() {
    for (const Currency& price : factory->TierStats().TierUpgradePrice()) {
        Text* amount = Find(NameOf(price.type))->Find<Text>("label");
        amount->SetColor(NamedColor(UserAssetManager::CanAfford(price) ? "ink" : "red.deep"));
    }
}

void UpgradeFactoryDialog::OnClickImproveBtn() {
    // The price is that of the tier being left, so it is taken before the upgrade. If the payment
    // is refused, the dialog stays open and the tier is unchanged.
    if (!UserAssetManager::SubtractCurrenciesUser(factory->TierStats().TierUpgradePrice())) return;
    GoldMineControl::Instance->UpgradeFactory(slot);
    Dialog::OnClickCloseDialog();
}

}  // namespace gw
