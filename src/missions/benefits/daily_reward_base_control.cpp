/*
 * Runs a login calendar from its boxes to the payout. OnCreate reads the calendar and wires the
 * boxes, and OnStart paints them from the saved statuses. A click leads, directly or through an
 * ad, to ShowNormalReward, whose claim button calls OnClickGetReward; that pays the cards, writes
 * the status and repaints. The two subclasses at the end supply the current box, the saved array
 * and the tracking call.
 */
#include "missions/benefits/daily_reward_base_control.hpp"

#include <algorithm>

#include "backend/ads/ad_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/cards/rewards_view.hpp"
#include "missions/benefits/benefit_reward_control.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/effects/slide_in.hpp"

namespace gw {
namespace {

constexpr std::string_view secondChance = "2nd chance";

// Both calendars write to this one counter of the building, which is why note names carry the tab
// number.
NumberNotification& Notes() {
    return BenefitRewardControl::Instance->building->notifControl;
}

// A box taken once and a box taken twice look the same; the second chance is shown by its own
// button instead.
LoadSource::Tick TickOf(RewardStatus status) {
    if (status == RewardStatus::notTaken) return LoadSource::Tick::Empty;
    return status == RewardStatus::givenUp ? LoadSource::Tick::Missed : LoadSource::Tick::Done;
}

}  // namespace

RewardCards DailyRewardBaseControl::GetRewardData() const {
    RewardCards cards = CardPackage::GetTotalCardsInPackage(calendar.packageId);
    const auto diamonds = std::ranges::find(cards, NameOf(CurrencyType::diamond), &RewardCard::GetStringType);
    if (diamonds != cards.end()) {
        // The card is copied out as its concrete type, raised, and written back into the list. The
        // bonus is added to the coefficient, not multiplied, and a package without diamonds passes
        // unchanged.
        CurrencyCard raised = *diamonds->As<CurrencyCard>();
        raised.coefficientValue += static_cast<float>(BuildingManager::increaseRewardValueBenefit);
        *diamonds = raised;
    }
    return cards;
}

void DailyRewardBaseControl::OnCreate() {
    // This comes first, because the page, the box highlight and the note names are all built from
    // it. It is not read again later, so the current box stays the same for as long as this
    // component lives.
    calendar = GetCalendar();
    page = Find(calendar.name + "Page");
    for (int order = 0; order < std::ssize(Statuses()); ++order) AddBox(order);
    Notes().AddNote(NoteName(secondChance), {}, BenefitRewardControl::Instance->tabNotes[calendar.tabOnBenefitPanel]);
    getMoreRewardBtn = page->Find<Button>("getMoreRewardBtn");
    // The false marks a second take, so the claim ends in takenTwice.
    getMoreRewardBtn->SetOnClick(this, [this] { OfferForAd(calendar.currentRewardOrder, false); });
    BenefitRewardControl::Instance->OnOpenPanel.Subscribe(this, &DailyRewardBaseControl::OnShowTab);
}

void DailyRewardBaseControl::AddBox(int order) {
    Object* box = page->Find("box" + std::to_string(order));
    box->Find<ChangeTextLanguageControl>("boxName")->SetInserts({std::to_string(order + 1)});
    if (order == calendar.currentRewardOrder) box->Get<Image>()->SetPicture("ui/row_gold");
    // The chest is a mere preview: it opens the package without a claim button.
    box->Find<Button>("rewardCoffer")->SetOnClick(this, [this] {
        Dialog::OpenCardPackageView(GetRewardData(), CardPackageViewDialog::RewardTexts());
    });
    // Boxes are added in ascending order, so the index in this vector equals the box order that
    // the other methods use.
    tickBoxBtn.emplace_back(box->Find<Button>("tickBoxBtn"));
    tickBoxBtn.back()->SetOnClick(this, [this, order] { OnClickBox(order); });
    Notes().AddNote(NoteName(std::to_string(order)), {},
                    BenefitRewardControl::Instance->tabNotes[calendar.tabOnBenefitPanel]);
}

void DailyRewardBaseControl::OnStart() {
    // A box needs both calls: the first sets whether it can be clicked, the second which pictures
    // it shows.
    for (int order = 0; order < std::ssize(tickBoxBtn); ++order) {
        UpdateRewardStatus(order);
        ShowTick(order);
    }
    UpdateVideoRewardBtn();
}

void DailyRewardBaseControl::OnShowTab(int tab) {
    // The event reports every tab of the panel, and each calendar answers to its own.
    if (tab != calendar.tabOnBenefitPanel) return;
    page->Find<RewardsView>("contents")->SetupRewards(GetRewardData());
    SlideIn(page->Find("bgContent"), {0, 1252});
    SlideIn(getMoreRewardBtn->GetObject(), {0, -360});
}

void DailyRewardBaseControl::UpdateRewardStatus(int order) {
    // Untaken boxes up to the current one wait for a click. With current box 2, boxes 0 to 2 can
    // wait while 3 to 6 stay locked; with -1 none can.
    const bool isWaiting = Statuses()[order] == RewardStatus::notTaken && order <= calendar.currentRewardOrder;
    Notes().SetNoteValue(NoteName(std::to_string(order)), isWaiting ? 1 : 0);
    tickBoxBtn[order]->SetInteractable(isWaiting);
    Object* button = tickBoxBtn[order]->GetObject();
    button->Find("claimLabel")->SetActive(isWaiting);
    // Locked future boxes show this object too, with the empty picture that ShowTick gives them.
    button->Find("tick")->SetActive(!isWaiting);
    isWaiting ? NoticeEffectManager::SetPurpleFlicker(button) : NoticeEffectManager::SetOffPurpleFlicker(button);
}

// Kept apart from UpdateRewardStatus so that a claim can delay the new pictures until the stamp
// has landed.
void DailyRewardBaseControl::ShowTick(int order) {
    const LoadSource::Tick tick = TickOf(Statuses()[order]);
    tickBoxBtn[order]->Find<Image>("tick")->SetPicture(LoadSource::TickBox(tick));
    Image* chest = page->Find("box" + std::to_string(order))->Find<Image>("rewardCoffer");
    chest->SetPicture(tick == LoadSource::Tick::Done ? "ui/icon/chest_open" : "ui/icon/chest");
}

void DailyRewardBaseControl::UpdateVideoRewardBtn() {
    // Before the first week the order is -1, which must not be used as an index into the statuses.
    const bool hasStarted = calendar.currentRewardOrder >= 0;
    const RewardStatus status = hasStarted ? Statuses()[calendar.currentRewardOrder] : RewardStatus::notTaken;
    // The button appears between the first and the second take of the current box, and the hint
    // text fills its place at all other times.
    const bool hasSecondChance = status == RewardStatus::takenOnce;
    Notes().SetNoteValue(NoteName(secondChance), hasSecondChance ? 1 : 0);
    getMoreRewardBtn->SetActive(hasSecondChance);
    if (hasSecondChance) NoticeEffectManager::SetHighlight(getMoreRewardBtn->GetObject(), {30, 30});

    auto* hint = page->Find<ChangeTextLanguageControl>("hintText");
    // The hint is hidden at takenOnce, so the second text is meant for a box that was taken twice.
    const char* progress = status == RewardStatus::notTaken ? "get the reward first" : "received the second reward";
    hint->SetText({"benefit reward", hasStarted ? progress : "login 7 days"});
    hint->SetActive(!hasSecondChance);
}

void DailyRewardBaseControl::OnClickBox(int order) {
    // Future boxes are not clickable, so any other order here is an earlier box that was missed.
    order == calendar.currentRewardOrder ? ShowNormalReward(order, true) : OnClickMissedRewardBox(order);
}

void DailyRewardBaseControl::OnClickMissedRewardBox(int order) {
    Dialog::OpenNormalSmallDialog([this, order] {
        NormalSmallDialog& box = *NormalSmallDialog::Instance;
        box.SetupMissedReward();
        box.mainBtn->SetOnClick(this, [this, order] { GiveUp(order); });
        box.secondBtn->SetOnClick(this, [this, order] {
            // The choice is closed before the ad starts, since the claim opens a dialog of its own
            // afterwards.
            Dialog::OnClickCloseDialog();
            // For a missed box the ad buys the first take, hence true: it ends in takenOnce and
            // gets the stamp.
            OfferForAd(order, true);
        });
    });
}

void DailyRewardBaseControl::GiveUp(int order) {
    Dialog::OnClickCloseDialog();
    // The status has to change before the two repaints, which read it back. Nothing is paid, and
    // the box stops waiting.
    Statuses()[order] = RewardStatus::givenUp;
    UpdateRewardStatus(order);
    ShowTick(order);
}

void DailyRewardBaseControl::OfferForAd(int order, bool isTheFirstReceive) {
    AdManager::ShowRewardAd(Guard([=, this] { ShowNormalReward(order, isTheFirstReceive); }));
}

// Nothing is paid or saved here. If the dialog is closed without a claim, the box keeps its status
// and can be opened again.
void DailyRewardBaseControl::ShowNormalReward(int order, bool isTheFirstReceive) {
    Dialog::OpenCardPackageView(GetRewardData(), CardPackageViewDialog::RewardTexts(), [=, this] {
        Button* claimBtn = CardPackageViewDialog::Instance->SetNormalBtnClaim();
        claimBtn->SetOnClick(this, [=, this] { OnClickGetReward(order, isTheFirstReceive); });
    });
}

void DailyRewardBaseControl::OnClickGetReward(int order, bool isTheFirstReceive) {
    GetCardPanel::ShowAndGetCard(GetRewardData());
    Dialog::OnClickCloseDialog();
    // Written before the updates below, so that they lock the box and offer the second chance from
    // the new state.
    Statuses()[order] = isTheFirstReceive ? RewardStatus::takenOnce : RewardStatus::takenTwice;
    if (isTheFirstReceive) {
        const Vec2 to = tickBoxBtn[order]->GetObject()->WorldPosition();
        // The box keeps its old picture while the stamp flies, and ShowTick swaps it on landing. A
        // second take needs no stamp, as its box is already ticked.
        BenefitRewardControl::Instance->PlayVIconAnim(to, Guard([this, order] { ShowTick(order); }));
    }
    UpdateRewardStatus(order);
    // This looks at the current box alone, so claiming a missed one leaves the video button as it
    // was.
    UpdateVideoRewardBtn();
    TrackTake(isTheFirstReceive ? 1 : 2);
}

std::string DailyRewardBaseControl::NoteName(std::string_view part) const {
    // The tab number keeps the calendars apart: box 3 is "03" in the daily one and "13" in the
    // weekly one.
    return std::to_string(calendar.tabOnBenefitPanel).append(part);
}

DailyRewardBaseControl::Calendar DailyRewardControl::GetCalendar() const {
    // The day number serves directly as a box index, so it has to stay within 0 to 6.
    return {"daily", BenefitRewardControl::dailyTab, GameData().dailyRewardId,
            WorldClockManager::days.NumberOfDayInWeek()};
}

std::span<RewardStatus> DailyRewardControl::Statuses() const {
    // The view goes straight into the saved data, so writing through it changes the save. It is
    // fetched anew for each use, because the data object can be replaced.
    return DailyRewardDataManager::Instance->data->dailyStatus;
}

void DailyRewardControl::TrackTake(int times) const {
    GAManager::TrackGetDailyReward(WorldClockManager::days.totalDay, times);
}

DailyRewardBaseControl::Calendar WeeklyRewardControl::GetCalendar() const {
    // Weeks 1 to 4 give boxes 0 to 3, and week 5 starts again at 0. Week 0 gives -1, as C++ keeps
    // the sign of the remainder; the cast keeps the sum signed, where an unsigned size would turn
    // -1 into a huge number.
    return {"weekly", BenefitRewardControl::weeklyTab, GameData().weeklyRewardId,
            (WorldClockManager::days.TotalWeek() - 1) % static_cast<int>(Statuses().size())};
}

std::span<RewardStatus> WeeklyRewardControl::Statuses() const {
    return DailyRewardDataManager::Instance->data->weeklyStatus;
}

void WeeklyRewardControl::TrackTake(int times) const {
    GAManager::TrackAwardWeeklyReward(WorldClockManager::days.TotalWeek(), times);
}

}  // namespace gw
