/*
 * Shows one tank with its present stats beside those the next step would give, and sells levels or
 * takes them back. SetupInfor draws what depends on the kind and tier, then calls Refresh, which
 * works out one LevelStop and passes it to the update methods so that they agree. The tank is held
 * by shared pointer, not by position, because sorting the roster moves it; CurrentOrder finds the
 * position when one is needed.
 */
#include "army/barrack/heavy_tank_up_level_control.hpp"

#include <fmt/format.h>

#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/heavy_tank_up_tier_control.hpp"
#include "army/barrack/reset_level_tank_dialog.hpp"
#include "army/barrack/roster_access.hpp"
#include "army/barrack/tank_levelling.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/rewards_view.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/widgets/fill_list.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

using LoadSource::ButtonSkin;

/// In the order of TankTalent.
constexpr std::array shownStats{std::pair<const char*, int HeavyTanksStats::*>{"damageStat", &HeavyTanksStats::damage},
                                std::pair{"armourStat", &HeavyTanksStats::def},
                                std::pair{"hpStat", &HeavyTanksStats::hp}};
/// By UpgradeStatus.
constexpr std::array upgradeSkins{ButtonSkin::Green, ButtonSkin::Gold, ButtonSkin::Teal, ButtonSkin::Grey};
constexpr float slideSeconds = 0.15f;
constexpr float slideDistance = 480;

// Stops a slide that is still running, which would otherwise pull against the new one. The opacity
// starts at the opposite of its target, so toAlpha is 0 to fade out fully or 1 to fade in fully.
void Slide(Image* image, float fromX, float toX, float toAlpha) {
    Object* object = image->GetObject();
    Tween::KillAll(object);
    object->SetPositionX(fromX);
    object->SetOpacity(1 - toAlpha);
    TweenManager::TweenMoveAnchorTimeX(object, toX, slideSeconds);
    TweenManager::TweenOpacity(object, toAlpha, slideSeconds);
}

// The record gets the running total and the mission only the new levels: after 40 earlier levels,
// buying 7 sends 47 and 7. Call it after LevelUp, since the analytics event carries the level
// reached.
void ReportLevels(const HeavyTankData& tank, int levels) {
    int& upgradeTankTimes = MissionDataManager::Instance->recordData->upgradeTankTimes;
    upgradeTankTimes = SaturatingAdd(upgradeTankTimes, levels);
    RecordManager::UpdateUpgradeTankRecord(upgradeTankTimes);
    MissionDataManager::UpgradeHeavyTank(levels);
    GAManager::TrackUpgradeHeavyTank(tank.id, tank.level);
}

}  // namespace

void HeavyTankUpLevelControl::OnCreate() {
    FullSizePanel::OnCreate();
    Find<Button>("previousTankBtn")->SetOnClick(this, [this] { SwitchTank(-1); });
    Find<Button>("nextTankBtn")->SetOnClick(this, [this] { SwitchTank(1); });
    Find<Button>("oneLevelBtn")->SetOnClick(this, [this] { OnClickMultipleUpgradeBtn(false); });
    Find<Button>("manyLevelsBtn")->SetOnClick(this, [this] { OnClickMultipleUpgradeBtn(true); });
    Find<Button>("upgradeTankBtn")->SetOnClick(this, &HeavyTankUpLevelControl::OnClickUpgradeBtn);
    Find<Button>("resetTankBtn")->SetOnClick(this, &HeavyTankUpLevelControl::OnClickResetBtn);
    // Any change of currency can alter which parts of the price are affordable. The check matters
    // because allInforTank is null until DisplayPanel has chosen a tank.
    UserAssetManager::OnChangeCurrencies.Subscribe(this, [this] {
        if (IsOpen()) UpdateMaterialsUpgrade();
    });
}

void HeavyTankUpLevelControl::DisplayPanel(int position) {
    // Set before opening, because ShowPanel draws from it.
    allInforTank = BattleDataManager::Instance->listAllInforOfHeavyTank.at(position);
    OpenPanel();
}

void HeavyTankUpLevelControl::ShowPanel() {
    ArmySubPanel::ShowPanel();
    SetupInfor();
}

// With 7 levels left to the stop this gives 7 or 1, depending on the mode. In single mode it gives
// 1 even where no level can be bought, so callers rely on CanLevelUp or on the price being hidden.
int HeavyTankUpLevelControl::LevelsPerPress() const {
    return isMultiple ? NextStop(*allInforTank->data).levelsLeft : 1;
}

int HeavyTankUpLevelControl::CurrentOrder() const {
    return RosterPositionOf(allInforTank->order);
}

void HeavyTankUpLevelControl::SetupInfor() {
    const HeavyTankData& tank = *allInforTank->data;
    // Each tank starts in single mode, so a choice made for one tank does not carry over to
    // another.
    isMultiple = false;
    Find<Image>("tankFigure")->SetPicture(UnitFigure(ArmiesType::heavyTank, tank.id));
    Find<Image>("typeTankImage")->SetPicture(LoadSource::RareSprite(TankRarity(tank.id)));
    Find<Image>("tankGlow")->SetColor(LoadSource::CardLevelColor(TankRarity(tank.id)));
    Find<HeavyTankStarView>("starView")->SetupTierStar(tank.tier);
    Refresh();
}

void HeavyTankUpLevelControl::Refresh() {
    const LevelStop stop = NextStop(*allInforTank->data);
    // Falls back to single mode when the button for many levels is about to be locked. This has to
    // precede the updates, which read isMultiple.
    if (stop.status != UpgradeStatus::levels) isMultiple = false;
    UpdateTankInfor(stop);
    UpdateStatsInfor(stop);
    UpdateMultipleButtons(stop);
    ChangeStatusOfUpgrade(stop);
    UpdateMaterialsUpgrade();
}

void HeavyTankUpLevelControl::UpdateTankInfor(const LevelStop& stop) {
    // Stored levels start at 0 and shown ones at 1. A stored 6 with 4 levels left reads Lv.7 and
    // 7/11, with the bar about 64% full; with none left the bar is full.
    const int level = allInforTank->data->level + 1;
    const int stopLevel = level + stop.levelsLeft;
    Find<Text>("nameTank")
        ->SetText(fmt::format("{} (Lv.{})", UnitName(ArmiesType::heavyTank, allInforTank->fullStats.id), level));
    Find<ChangeTextLanguageControl>("powerText/label")->SetInserts({allInforTank->power.DisplayNumber()});
    Find<ChangeTextLanguageControl>("levelBar/label")->SetInserts({fmt::format("{}/{}", level, stopLevel)});
    Find<Image>("levelBar/fill")->SetFillAmount(static_cast<float>(level) / static_cast<float>(stopLevel));
}

void HeavyTankUpLevelControl::UpdateStatsInfor(const LevelStop& stop) {
    const HeavyTankData& tank = *allInforTank->data;
    const HeavyTanksStats& now = allInforTank->fullStats;
    // At tierMaximum the preview is one tier up, and where levels can be bought it is as many
    // levels up as a press buys. At lastTierMaximum there is nothing to preview, and the column is
    // hidden below.
    const int nextTier = tank.tier + (stop.status == UpgradeStatus::tierMaximum ? 1 : 0);
    const int nextLevel = tank.level + (stop.CanLevelUp() ? LevelsPerPress() : 0);
    const HeavyTanksStats next = HeavyTanksStats::FullStats(tank.id, nextTier, nextLevel);
    for (int i = 0; i < std::ssize(shownStats); ++i) {
        const auto [id, stat] = shownStats[i];
        Object* row = Find(id);
        // The row index is read as a TankTalent, so reordering shownStats alone would mark the
        // wrong row.
        const bool isTalent = static_cast<TankTalent>(i) == now.typeEffect;
        row->Get<Image>()->SetPicture(isTalent ? "ui/row_gold" : "ui/row");
        row->Find("talentMark")->SetActive(isTalent);
        row->Find<Text>("currentValue")->SetText(std::to_string(now.*stat));
        row->Find<Text>("nextValue")->SetText(std::to_string(next.*stat));
        row->Find("next")->SetActive(stop.status != UpgradeStatus::lastTierMaximum);
    }
}

void HeavyTankUpLevelControl::UpdateMultipleButtons(const LevelStop& stop) {
    auto* manyLevelsBtn = Find<Button>("manyLevelsBtn");
    // Set first, because the label and the lock below read the state back from the button.
    manyLevelsBtn->SetInteractable(stop.status == UpgradeStatus::levels);
    manyLevelsBtn->Find<Text>("label")->SetText(manyLevelsBtn->IsInteractable() ? fmt::format("x{}", stop.levelsLeft)
                                                                                : "");
    manyLevelsBtn->Find("lock")->SetActive(!manyLevelsBtn->IsInteractable());
    for (Button* button : {Find<Button>("oneLevelBtn"), manyLevelsBtn}) {
        // True for exactly one of the two buttons: in single mode manyLevelsBtn compares true with
        // false and loses, while oneLevelBtn compares false with false and wins.
        const bool isChosen = (button == manyLevelsBtn) == isMultiple;
        button->SetPicture(LoadSource::BtnImage(isChosen ? ButtonSkin::Gold : ButtonSkin::Teal));
        button->Find("chosenFrame")->SetActive(isChosen);
    }
}

void HeavyTankUpLevelControl::ChangeStatusOfUpgrade(const LevelStop& stop) {
    auto* upgradeBtn = Find<Button>("upgradeTankBtn");
    // The status index picks both the skin and the text key, so index 2 takes the third skin and
    // "upgrade status btn 2". A new status needs an entry in both places.
    upgradeBtn->SetPicture(LoadSource::BtnImage(upgradeSkins[IndexOf(stop.status)]));
    upgradeBtn->SetInteractable(stop.status != UpgradeStatus::lastTierMaximum);
    const std::string key = fmt::format("upgrade status btn {}", IndexOf(stop.status));
    upgradeBtn->Find<ChangeTextLanguageControl>("label")->SetText({"battle field", key});
    Find("priceObj")->SetActive(stop.CanLevelUp());
    Find("maxLevelReachedObj")->SetActive(!stop.CanLevelUp());
}

void HeavyTankUpLevelControl::UpdateMaterialsUpgrade() {
    constexpr Color lacking{1, 0.42f, 0.38f};
    constexpr Color affordable{1, 1, 1};
    // Priced for the current mode, so switching modes reprices the button. Each currency is tested
    // by itself, and only the parts that are short turn red.
    const std::vector<Currency> price = LevelUpPrice(*allInforTank->data, LevelsPerPress());
    FillList(Find("priceObj"), "barrack/price_part", price, [&](Object& part, const Currency& currency) {
        part.Find<Image>("icon")->SetPicture(LoadSource::SmallIconCurrency(currency.type));
        part.Find<Text>("label")->SetText(currency.amount.DisplayNumber());
        part.Find<Text>("label")->SetColor(UserAssetManager::CanAfford(currency) ? affordable : lacking);
    });
}

void HeavyTankUpLevelControl::SwitchTank(int step) {
    MusicManager::PlaySound("click_attack");
    auto* coming = Find<Image>("tankFigure");
    auto* leaving = Find<Image>("leavingFigure");
    // Copied before SetupInfor replaces the picture of tankFigure with that of the new tank.
    leaving->SetPicture(coming->GetPicture());
    // Adding the size keeps the operand from going negative at the first tank. In a roster of 5,
    // going back from 0 gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 10 % 5 = 0. A lone
    // tank leads back to itself.
    const int position = (CurrentOrder() + step + RosterSize()) % RosterSize();
    allInforTank = BattleDataManager::Instance->listAllInforOfHeavyTank.at(position);
    SetupInfor();

    const float side = static_cast<float>(step) * slideDistance;
    // For the next tank the old figure leaves to -480 while the new one comes in from 480; for the
    // previous tank both signs flip.
    Slide(leaving, 0, -side, 0);
    Slide(coming, side, 0, 1);
}

void HeavyTankUpLevelControl::OnClickMultipleUpgradeBtn(bool multiple) {
    MusicManager::PlaySound("01_ClickNext");
    isMultiple = multiple;
    Refresh();
}

void HeavyTankUpLevelControl::OnClickUpgradeBtn() {
    // One button serves two purposes: it buys levels while there are any to buy, and otherwise
    // leads to the fusion screen. At lastTierMaximum it is disabled.
    if (NextStop(*allInforTank->data).CanLevelUp()) return BuyLevels();
    ClosePanel();
    HeavyTankUpTierControl::Instance->OpenPanel();
}

void HeavyTankUpLevelControl::BuyLevels() {
    HeavyTankData& tank = *allInforTank->data;
    // Fixed before LevelUp, after which the distance to the stop is different. The price, the
    // purchase and the report must all use the same number.
    const int levels = LevelsPerPress();
    if (!UserAssetManager::SubtractCurrenciesUser(LevelUpPrice(tank, levels))) return;
    LevelUp(tank, levels);
    // The entry is updated before the sort, so that the roster is ordered by current values.
    allInforTank->Update();
    BattleDataManager::Instance->SortListInforTank();

    Refresh();
    NoticeEffectManager::SetUpgradeEffect(Find("effectPos"));
    for (const auto& [id, stat] : shownStats) {
        Object* value = Find(id)->Find("currentValue");
        Tween::KillAll(value);
        TweenManager::ScaleBlinkEffect(value);
    }
    ReportLevels(tank, levels);
}

void HeavyTankUpLevelControl::OnClickResetBtn() {
    // At stored level 0 no level has been bought, so there is nothing to take back.
    if (allInforTank->data->level == 0) return NoticeText::ShowFlashText("battle field", "cannot reset");
    Dialog::OpenResetTankDialog(RefundFor({allInforTank->data.get()}), [this] {
        // The button belongs to the shared dialog, so it is bound to this panel each time the
        // dialog is opened here.
        ResetLevelTankDialog::Instance->resetBtn->SetOnClick(this, &HeavyTankUpLevelControl::ConfirmReset);
    });
}

void HeavyTankUpLevelControl::ConfirmReset() {
    const ResetLevelTankDialog& dialog = *ResetLevelTankDialog::Instance;
    // A failed payment leaves the tank, the refund and the open dialog as they were.
    if (!UserAssetManager::SubtractCurrenciesUser(dialog.resetBtn->Price())) return;
    dialog.rewardsView->ClaimAllReward();
    // The position is looked up at the moment of the reset, not when the dialog was opened.
    BattleDataManager::Instance->ResetTank(CurrentOrder());
    SetupInfor();
    Dialog::OnClickCloseDialog();
}

}  // namespace gw
