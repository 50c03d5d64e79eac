/*
 * Runs one slot of the mine from building site to producing factory. The optional production
 * decides its state: while it is empty, updates and collection do nothing; RunFactory fills it
 * from the slot's record and shows the look and the overlay. OnUpdate advances it and shows what
 * it makes, and OnClickGetProduct moves the contents of the containers to the wallet. A purchase
 * or a tier upgrade goes through PlayBuild, which needs the site from PlaceSite and ends in
 * RunFactory.
 */
#include "economy/gold_mine/gold_factory_control.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/buildings/buy_building_bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/construction_site.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "economy/gold_mine/factory_overlay.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/input/click_2d_item.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/settings/setting_dialog.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

constexpr float fadeInSeconds = 1;
constexpr Vec2 squashedScale{1.05f, 0.92f};
constexpr float bounceSeconds = 0.3f;

}  // namespace

FactoryBoosts GoldFactoryControl::Boosts() {
    return FactoryBoosts::Of(TechManager::totals, ConstructionManager::DecreaseTimePercentage());
}

void GoldFactoryControl::OnCreate() {
    look = Find<FactoryLook>("building");
    overlay = Find<FactoryOverlay>("overlay");
    cycleBar = overlay->CycleBar();
    Find<Click2dItem>("building")->OnClick.Subscribe(this, &GoldFactoryControl::OnClickBuildingBtn);
    overlay->productCapacityObj->SetOnClick(this, &GoldFactoryControl::OnClickGetProduct);
    GoldMineControl::OnAutoCollect.Subscribe(this, &GoldFactoryControl::OnAutoCollectChange);
    ConstructionManager::OnChangeInforCity.Subscribe(this, [this](bool shown) { overlay->SetLabelsShown(shown); });
}

std::shared_ptr<GoldFactoryData> GoldFactoryControl::Record() const {
    // Slots and records share their index. A site has no record until it is bought, and at()
    // throws for it.
    return GoldMineControl::Instance->Data().listGoldFactory.at(orderNumberOfGoldFactory);
}

void GoldFactoryControl::RunFactory() {
    production.emplace(Record());
    look->SetActive(true);
    look->Show(production->Data().tier);
    // The look goes first, because the roof is a point of the picture that it has just set for
    // this tier.
    overlay->Show(*production, orderNumberOfGoldFactory, look->body->GetPicture().Point("top"));
    overlay->SetStatusBarShown(!GoldMineControl::IsAutoCollect());
    overlay->SetLabelsShown(SettingDialog::Instance->inforFactoryToggle->IsOn());
    GoldMineControl::Instance->lastGoldFactory = this;
}

void GoldFactoryControl::RemoveFactory() {
    // Uncollected products stay in the record, so they are there again after the next RunFactory.
    production.reset();
    overlay->SetActive(false);
}

void GoldFactoryControl::OnUpdate() {
    if (!production) return;
    const auto product = production->Advance(Time::Delta(), Boosts());
    cycleBar->SetFillAmount(production->CycleFill());
    if (!product) return;
    // Shown before an automatic collection, which leaves the mark of a critical running.
    overlay->ShowProduct(*production, *product);
    if (GoldMineControl::IsAutoCollect()) return OnClickGetProduct();
    GoldMineControl::OnProductWaiting.Raise(this);
}

Button* GoldFactoryControl::Bubble() const {
    return overlay->productCapacityObj;
}

void GoldFactoryControl::OnClickGetProduct() {
    // The switch to auto-collect reaches sites too, and they have nothing to collect.
    if (!production) return;
    MusicManager::PlayRewardEffectSound();
    const std::vector<Currency> collected = production->Collect();
    for (const Currency& currency : collected) {
        UserAssetManager::AddCurrenciesUser(currency);
        if (currency.type == CurrencyType::diamond) GoldFactoryDataManager::ReportDiamonds(currency.amount.IntValue());
    }
    overlay->ShowCollected(*production, collected);
    Bounce();
    GoldMineControl::OnCollected.Raise();
}

void GoldFactoryControl::Bounce() {
    Object* building = look->GetObject();
    Tween::KillAll(building);
    building->SetScale(squashedScale);
    TweenManager::TweenScale(building, 1, bounceSeconds).SetEase(Ease::OutBack);
}

void GoldFactoryControl::OnAutoCollectChange(bool isOn) {
    // Later automatic collections wait for a new product, and a full factory makes none, so what
    // is held now has to be collected here.
    if (isOn) OnClickGetProduct();
    overlay->SetStatusBarShown(!isOn);
}

void GoldFactoryControl::OnClickBuildingBtn() {
    GoldMineUpgradeDisplay::Instance->OpenGoldFactoryUpgrade(this);
}

void GoldFactoryControl::UpgradeLine(FactoryLine line, int levels) {
    // Needs a running factory. The record changes first, then the cached values are read from it,
    // and the overlay is drawn from both.
    GoldFactoryDataManager::UpgradeLine(production->Data(), line, levels);
    production->ReadLevels();
    overlay->ShowLevels(*production);
}

void GoldFactoryControl::SetupForBuild() {
    PlaceSite();
    site->SetupForBuilding(Guard([this] { OnClickBuildBtn(); }));
}

void GoldFactoryControl::OnClickBuildBtn() {
    // Once bought, this is no longer the next site, so taps on it while it is being built are
    // ignored.
    if (GoldMineControl::Instance->nextGoldFactory != this) return;
    MusicManager::PlaySound("09_NewFactory");
    BotViewPanel::OpenBuildFactory(GetObject(), GoldMineControl::Instance->PriceOfFactory(), 0,
                                   orderNumberOfGoldFactory);
    for (PriceButton* button : BuyBuildingBotViewPanel::Instance->buyFactoryBtn) {
        button->SetOnClick(this, [this, price = button->Price()] { BuyFactory(price); });
    }
}

void GoldFactoryControl::BuyFactory(const Currency& price) {
    GoldMineControl* mine = GoldMineControl::Instance;
    // Checked again at the tap: SetupNextSlot moves nextGoldFactory on, so a second tap can't buy
    // twice, and a level that is too low is refused before anything is charged.
    if (mine->nextGoldFactory != this || !mine->CheckBuildFactory()) return;
    if (!UserAssetManager::SubtractCurrenciesUser(price)) return;
    BotViewPanel::OnClickCloseBotViewPanel();
    // The record comes first: SetupNextSlot goes by the number of records to price the next site,
    // and PlayBuild reads the tier of this one.
    GoldFactoryDataManager::AddGoldFactoryData();
    mine->SetupNextSlot();
    PlayBuild([] {
        GoldMineControl::OnHasNewFactory.Raise();
        NoticeText::ShowCompleteConstruct();
    });
}

void GoldFactoryControl::SetupForUpgrade(Action onDone) {
    PlaceSite();
    PlayBuild(std::move(onDone));
}

void GoldFactoryControl::PlaceSite() {
    site = BuildConstructionControl::SetAnimBuild(GetObject(), GetObject()->GetOrder().value_or(0));
}

void GoldFactoryControl::PlayBuild(Action onDone) {
    look->SetActive(true);
    // SetTier rather than Show, so the building fades in without a crew; RunFactory brings the
    // crew later.
    look->SetTier(Record()->tier);
    look->body->SetAlpha(0);
    TweenManager::TweenChangeAlpha(look->body, 1, fadeInSeconds);
    // Production starts when the animation ends, and onDone comes after that, so it finds the
    // factory running.
    site->AnimBuild(AnimBuildTwControl::hammerRuns, Guard([this, onDone] {
                        RunFactory();
                        Call(onDone);
                    }));
}

}  // namespace gw
