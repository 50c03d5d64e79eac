/*
 * Runs one soldier row: shows its level and stats, sells levels, and folds the stats panel. Quote
 * combines the stored level, the multiple and the barrack's discount. UpdateData shows that quote
 * on the button, and a press asks for it again, so the charge follows the state at that moment. A
 * paid upgrade goes to both the battle stats and the stored level before the row is drawn again.
 */
#include "army/barrack/solider_upgrade_view.hpp"

#include <fmt/format.h>

#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

constexpr int typesPerStar = 3;
constexpr float highExpand = 210;
constexpr float timeExpand = 0.2f;

// Returns a reference, so that a purchase can raise the stored level in place.
int& StoredLevel(int id) {
    return BattleDataManager::Instance->data->listUpgradedSolidersLevel.at(id);
}

}  // namespace

void SoliderUpgradeView::OnCreate() {
    Find<Button>("")->SetOnClick(this, &SoliderUpgradeView::ExpandStats);
    Find<Button>("upgradedBtn")->SetOnClick(this, &SoliderUpgradeView::OnClickUpgradeBtn);
    LanguageManager::OnChangeLanguage.Subscribe(this, &SoliderUpgradeView::ShowName);
}

void SoliderUpgradeView::Setup(int soldierId) {
    // Set before the rest, because ShowName, UpdateData and Quote all read it.
    id = soldierId;
    GetObject()->name = fmt::format("soldier{}", id);
    // Integer division groups the types by three: ids 0 to 2 give 0, ids 3 to 5 give 1. The frame
    // below uses the same number as a rarity.
    Find<HeavyTankStarView>("starView")->SetupTierStar(id / typesPerStar);
    Find<Image>("avatarFrame")->SetPicture(LoadSource::IconBg(static_cast<LevelCard>(id / typesPerStar)));
    Find<Image>("avatar")->SetPicture(UnitPortrait(ArmiesType::solider, id));
    ShowName();
    UpdateData();
}

void SoliderUpgradeView::ShowName() {
    // Ids count from zero, so type 0 is shown as number 1.
    Find<ChangeTextLanguageControl>("tierAndName")
        ->SetInserts({std::to_string(id + 1), UnitName(ArmiesType::solider, id)});
}

void SoliderUpgradeView::SetMultiple(int multiple) {
    levelsPerPress = multiple;
    UpdateData();
}

SoldierUpgrade SoliderUpgradeView::Quote() const {
    return QuoteSoldierUpgrade(id, StoredLevel(id), levelsPerPress, BuildingManager::decreaseUpgradeMoneyBarrack);
}

void SoliderUpgradeView::UpdateData() {
    const SoliderDetails details = BattleDataManager::Instance->SoliderDetail(id);
    Find<ChangeTextLanguageControl>("levelText")->SetInserts({std::to_string(details.level)});
    // Texts and bars are paired by index, so there must be a bar for each text, and the row needs
    // children named `stat0`, `stat1` and so on to match.
    for (std::size_t i = 0; i < details.texts.size(); ++i) {
        Object* stat = Find(fmt::format("stat{}", i));
        stat->Find<Text>("value")->SetText(details.texts[i]);
        stat->Find<Image>("fill")->SetFillAmount(details.bars[i]);
    }

    const SoldierUpgrade upgrade = Quote();
    auto* upgradedBtn = Find<PriceButton>("upgradedBtn");
    // At the highest level the quote holds 0 levels, so the button gives way to `maxLevelObj`.
    upgradedBtn->SetActive(upgrade.levels > 0);
    upgradedBtn->SetPrice(upgrade.price);
    upgradedBtn->Find<ChangeTextLanguageControl>("label")->SetInserts({std::to_string(upgrade.levels)});
    Find("maxLevelObj")->SetActive(upgrade.levels == 0);
}

void SoliderUpgradeView::OnClickUpgradeBtn() {
    const SoldierUpgrade upgrade = Quote();
    // A refused payment returns before anything has changed. The quote is kept in a local because
    // a new one, made after the level has risen, would have another price and perhaps fewer
    // levels.
    if (!UserAssetManager::SubtractCurrenciesUser(upgrade.price)) return;
    BattleDataManager::Instance->listSolidersStats.at(id).UpgradeSoliderLv(upgrade.levels);
    StoredLevel(id) += upgrade.levels;
    MissionDataManager::UpgradeSolider(upgrade.levels);
    // Reads the level after the raise: a type at 4 that buys 10 is reported at 14.
    GAManager::TrackUpgradeSolider(id, StoredLevel(id));

    UpdateData();
    NoticeEffectManager::SetUpgradeEffect(Find("avatarFrame"));
    TweenManager::ScaleBlinkEffect(Find("levelText"));
}

void SoliderUpgradeView::ExpandStats() {
    MusicManager::PlaySound("01_ClickNext");
    isExpand = !isExpand;
    Find<Image>("foldMark")->SetPicture(isExpand ? "ui/icon/previous" : "ui/icon/next");
    Object* statsPanel = Find("expandStatsPanel");
    // Stops a fold that is still running; otherwise a quick second tap would leave two tweens
    // working on the same height.
    Tween::KillAll(statsPanel);
    const Tween fold = TweenManager::TweenSizeDeltaY(statsPanel, isExpand ? highExpand : 0, timeExpand);
    // Scrolling waits for the end of the tween, when the panel has its full height. Folding needs
    // no scroll.
    if (isExpand) fold.OnComplete([this] { ScrollIntoView(); });
}

void SoliderUpgradeView::ScrollIntoView() {
    auto* list = GetObject()->GetAbove<ScrollList>();
    // Takes a smaller y as lower on the screen and compares with the list's own position. A row at
    // or above that point stays where it is.
    const bool isInLowerHalf = GetObject()->ScreenPosition().y < list->GetObject()->ScreenPosition().y;
    if (isInLowerHalf) list->ScrollTo(GetObject(), true);
}

}  // namespace gw
