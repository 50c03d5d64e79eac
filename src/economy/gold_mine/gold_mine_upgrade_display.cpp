/*
 * Shows one running factory at a time and sells levels of its lines. Opening the panel or turning
 * to a neighbour sets currentGoldMine and redraws everything through Refresh, and so do the
 * subscribed events while a factory is shown. Between those, OnUpdate moves only the two bars and
 * the product count. A purchase takes the offer, the payment, the levels and the milestone bonus
 * in that order, then refreshes the rows.
 */
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_view.hpp"
#include "economy/gold_mine/mine_progress.hpp"
#include "economy/gold_mine/multiple_row.hpp"
#include "economy/gold_mine/panel_upgrade_control.hpp"
#include "economy/gold_mine/upgrade_factory_dialog.hpp"
#include "economy/resources/resource_houses.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

constexpr float slideSeconds = 0.15f;
constexpr float slideDistance = 300;
// The share of the capacity bar that may fill in a second, so an empty bar needs a full second to
// the end.
constexpr float fillPerSecond = 1;
constexpr float raysSecondsPerTurn = 40;

/// The row on which each boost shows.
constexpr std::array<std::pair<CardTechType, std::string_view>, 4> buffRows{{
    {CardTechType::decreaseFactoryTime, "timeRow"},
    {CardTechType::increaseDiamondPercentage, "chanceRow"},
    {CardTechType::multipleGold, "goldRow"},
    {CardTechType::increaseDiamondValue, "diamondRow"},
}};

void Slide(Image* image, float toX, float toAlpha) {
    TweenManager::TweenMoveAnchorTimeX(image->GetObject(), toX, slideSeconds);
    TweenManager::TweenOpacity(image->GetObject(), toAlpha, slideSeconds);
}

}  // namespace

void GoldMineUpgradeDisplay::OnCreate() {
    FullSizePanel::OnCreate();
    // The order must match IndexOf(FactoryLine), because offers, clicks and purchase effects find
    // their row by that index.
    goldMineUpgrade = {Find<GoldMineUpgradeView>("timeRow"), Find<GoldMineUpgradeView>("chanceRow"),
                       Find<GoldMineUpgradeView>("goldRow"), Find<GoldMineUpgradeView>("capacityRow")};
    upgradeBtn = Find<Button>("tierBtn");
    multiples = Find<MultipleRow>("multiples");
    previousBtn = Find<Button>("previousFactoryBtn");
    nextBtn = Find<Button>("nextFactoryBtn");
    autoCollectBtn = Find<Button>("panelAutoCollectBtn");
    factoryImage = Find<Image>("factoryImage");
    spareImage = Find<Image>("spareImage");
    productProgressBar = Find<Image>("cycleBar/fill");
    capacityProgressBar = Find<Image>("capacityBar/fill");
    capacityText = Find<Text>("capacityBar/label");
    TweenManager::Rotate(Find("rays"), raysSecondsPerTurn);

    for (FactoryLine line : allFactoryLines) {
        // The line is captured by value, since the loop variable is gone by the time of a click.
        goldMineUpgrade[IndexOf(line)]->upgradeBtn->SetOnClick(this, [this, line] { UpgradeGoldMine(line); });
    }
    upgradeBtn->SetOnClick(this, &GoldMineUpgradeDisplay::OpenTierDialog);
    previousBtn->SetOnClick(this, [this] { Turn(-1); });
    nextBtn->SetOnClick(this, [this] { Turn(1); });
    autoCollectBtn->SetOnClick(this, GoldMineControl::OpenDialogAutoCollect);

    // Whatever changes prices, boosts or neighbours while the panel is open has to reach Refresh,
    // because OnUpdate does not touch the rows or the buttons.
    multiples->OnChange.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
    TechManager::OnAfterStartUseCard.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
    TechManager::OnEndUseCard.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
    EnergyHouseMainMapManager::OnEffectResourceChange.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
    GoldMineControl::OnAutoCollect.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
    GoldMineControl::OnHasNewFactory.Subscribe(this, &GoldMineUpgradeDisplay::Refresh);
}

void GoldMineUpgradeDisplay::ShowPanel() {
    PanelUpgradeControl::Instance->bannerBtn->SetActive(true);
}

void GoldMineUpgradeDisplay::OpenGoldFactoryUpgrade(GoldFactoryControl* goldFactory, bool anim) {
    if (!goldFactory || !goldFactory->IsRunning()) return;
    // The panel opens first, because Refresh, which the setup ends with, returns at once while the
    // panel is closed.
    OpenPanel(anim);
    SetupGoldFactoryUpgradePanel(goldFactory);
}

bool GoldMineUpgradeDisplay::IsShowingFactory() const {
    return IsOpen() && currentGoldMine && currentGoldMine->IsRunning();
}

// Skips sites that are still being built and stops at the first slot that holds nothing. With slot
// 2 shown, slot 3 under construction and slot 4 running, direction 1 gives slot 4. currentGoldMine
// must be set.
GoldFactoryControl* GoldMineUpgradeDisplay::Neighbour(int direction) const {
    for (int slot = currentGoldMine->orderNumberOfGoldFactory + direction;; slot += direction) {
        GoldFactoryControl* factory = GoldMineControl::GetFactory(slot);
        if (!factory || factory->IsRunning()) return factory;
    }
}

void GoldMineUpgradeDisplay::SetupGoldFactoryUpgradePanel(GoldFactoryControl* goldFactory) {
    MusicManager::PlaySound("click_garage");
    currentGoldMine = goldFactory;
    const int tier = goldFactory->Production().Data().tier;
    factoryImage->SetPicture(FactoryPicture(tier));
    Find<Image>("rarity")->SetPicture(FactoryRarity(tier));
    Find<ChangeTextLanguageControl>("tierName")->SetText(FactoryTierName(tier));
    // Jumps straight to the new factory's fill. Otherwise OnUpdate would let the bar climb from
    // where the previous factory left it.
    capacityProgressBar->SetFillAmount(goldFactory->Production().CapacityFill());
    Refresh();
}

void GoldMineUpgradeDisplay::Turn(int direction) {
    GoldFactoryControl* neighbour = Neighbour(direction);
    if (!neighbour) return;
    MusicManager::PlaySound("01_ClickNext");
    // The slide comes first because it swaps the two images: the setup after it then puts the
    // neighbour's picture on the one that slides in, and the old picture stays on the one that
    // leaves.
    SlidePicture(direction);
    SetupGoldFactoryUpgradePanel(neighbour);
}

// With direction 1 the new picture starts at 300 and moves to 0, while the old one leaves for -300
// and fades out. Direction -1 mirrors this.
void GoldMineUpgradeDisplay::SlidePicture(int direction) {
    const float side = slideDistance * static_cast<float>(direction);
    std::swap(factoryImage, spareImage);
    // A quick second turn can come while the last slide still runs, and its tweens would pull both
    // images towards their former targets.
    Tween::KillAll(factoryImage->GetObject());
    Tween::KillAll(spareImage->GetObject());
    factoryImage->GetObject()->SetPositionX(side);
    Slide(factoryImage, 0, 1);
    Slide(spareImage, -side, 0);
}

void GoldMineUpgradeDisplay::OnUpdate() {
    if (!IsShowingFactory()) return;
    const FactoryProduction& production = currentGoldMine->Production();
    productProgressBar->SetFillAmount(production.CycleFill());
    // The bar rises gradually but drops at once, since the smaller value wins. From 0.2 towards
    // 0.8, a frame of 0.1 seconds brings it to 0.3; after a collection it shows the lower fill in
    // the next frame.
    const float reach = capacityProgressBar->FillAmount() + fillPerSecond * Time::Delta(Clock::Real);
    capacityProgressBar->SetFillAmount(std::min(production.CapacityFill(), reach));
    capacityText->SetText(fmt::format("{}/{}", production.Data().currentCapacity, production.ProductCapacity()));
}

// Events that arrive while no factory is shown are dropped here. Nothing goes stale by that, as
// opening the panel refreshes it again.
void GoldMineUpgradeDisplay::Refresh() {
    if (!IsShowingFactory()) return;
    const FactoryProduction& production = currentGoldMine->Production();
    // Slots count from 0 and the title from 1.
    Find<ChangeTextLanguageControl>("title")->SetInserts({std::to_string(currentGoldMine->orderNumberOfGoldFactory + 1),
                                                          std::to_string(GoldFactoryDataManager::NumberFactory())});
    previousBtn->SetActive(Neighbour(-1));
    nextBtn->SetActive(Neighbour(1));

    const int discount = GoldFactoryControl::Boosts().decreaseUpgradeMoney;
    for (FactoryLine line : allFactoryLines)
        goldMineUpgrade[IndexOf(line)]->Show(production, line, Offer(line), discount);
    Find<ChangeTextLanguageControl>("diamondRow/currentValue")
        ->SetInserts({std::to_string(GameData().factoriesStats.baseDiamond)});

    // The notice calls for a tier upgrade, so it needs every line at its maximum and a tier above
    // this one.
    if (production.Data().IsUpgradeAble() && !production.Data().IsTopTier()) {
        NoticeEffectManager::SetNoticeIcon(upgradeBtn->GetObject());
    } else {
        NoticeEffectManager::SetOffNoticeIcon(upgradeBtn->GetObject());
    }
    UpdateBonus();
    UpdateBuffs();
    UpdateAutoCollect();
}

// Without a further milestone the whole block is hidden and its texts are left as they were.
void GoldMineUpgradeDisplay::UpdateBonus() {
    const auto next = NextMilestone(TotalLevels(currentGoldMine->Production().Data()));
    Find("milestone")->SetActive(next.has_value());
    if (!next) return;
    Find<ChangeTextLanguageControl>("bonusValue")->SetInserts({std::to_string(next->diamonds)});
    Find<Text>("bonusBar/label")->SetText(fmt::format("{}/{}", next->levelsDone, next->levelsNeeded));
    // The casts keep the fraction: 15 of 20 levels fill 0.75, where whole numbers would give 0.
    Find<Image>("bonusBar/fill")
        ->SetFillAmount(static_cast<float>(next->levelsDone) / static_cast<float>(next->levelsNeeded));
}

void GoldMineUpgradeDisplay::UpdateBuffs() {
    const FactoryBoosts boosts = GoldFactoryControl::Boosts();
    for (const auto& [type, row] : buffRows) {
        auto* text = Find(row)->Find<ChangeTextLanguageControl>("buffValue");
        const std::string value = Master::DecimalText(Master::RoundDecimals(boosts.Value(type), 2));
        // A default FactoryBoosts stands for no boost, so the text appears only where the current
        // value differs from it.
        text->SetActive(boosts.Value(type) != FactoryBoosts().Value(type));
        text->SetText({"UI", "effect"});
        text->AddText({"item card", fmt::format("running card {}", IndexOf(type)), {value}, ": "});
    }
}

// The button stays locked while auto-collect runs. OnAutoCollect is raised at its end too, and the
// Refresh that follows unlocks it.
void GoldMineUpgradeDisplay::UpdateAutoCollect() {
    const bool isOn = GoldMineControl::IsAutoCollect();
    autoCollectBtn->SetInteractable(!isOn);
    autoCollectBtn->Find<Image>("tick")->SetPicture(
        LoadSource::TickBox(isOn ? LoadSource::Tick::Done : LoadSource::Tick::Empty));
    NoticeEffectManager::SetSquareEffect(autoCollectBtn->GetObject());
}

// The rows and the purchase both get their offer here, so they count levels and price by the same
// rule.
UpgradeOffer GoldMineUpgradeDisplay::Offer(FactoryLine line) const {
    return currentGoldMine->Production().Offer(line, multiples->Multiple(), GoldFactoryControl::Boosts());
}

void GoldMineUpgradeDisplay::UpgradeGoldMine(FactoryLine line) {
    if (!IsShowingFactory()) return;
    // Computed anew at the tap, from the levels, multiple and boosts of that moment.
    const UpgradeOffer offer = Offer(line);
    // A refused payment ends the purchase before any level or bonus is given.
    if (!UserAssetManager::SubtractCurrenciesUser(Currency{CurrencyType::gold, offer.price})) return;

    // Must be read before UpgradeLine, which changes the levels. Buying 5 levels at a total of 18
    // asks for the milestone diamonds between 18 and 23.
    const int levelsBefore = TotalLevels(currentGoldMine->Production().Data());
    currentGoldMine->UpgradeLine(line, offer.levels);
    DoBonus(MilestoneDiamonds(levelsBefore, levelsBefore + offer.levels));
    Refresh();
    goldMineUpgrade[IndexOf(line)]->PlayPurchase();
    NoticeEffectManager::SetupFlashBuildUp(factoryImage->GetObject());
}

// A purchase that earns no diamonds passes 0, which plays no effect and reports nothing.
void GoldMineUpgradeDisplay::DoBonus(int diamonds) {
    if (diamonds == 0) return;
    MoneyEffect::PlayMoneyEffect({CurrencyType::diamond, diamonds}, Find("bonusIcon")->WorldPosition());
    GoldFactoryDataManager::ReportDiamonds(diamonds);
}

void GoldMineUpgradeDisplay::OpenTierDialog() {
    if (!IsShowingFactory()) return;
    // The callback keeps the slot number, so it does not depend on which factory currentGoldMine
    // points to when it runs.
    const int slot = currentGoldMine->orderNumberOfGoldFactory;
    Dialog::OpenUpgradeFactory([slot] { UpgradeFactoryDialog::Instance->SetupUpgradeFactory(slot); });
}

}  // namespace gw
