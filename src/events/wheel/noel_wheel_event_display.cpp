/*
 * Runs the wheel's panel: it takes payment for a spin, turns the disc, credits the points and lets
 * reached milestones be claimed. A click draws the segment first, and the animation only leads up
 * to that result. The points reach the record when the snowflake effect calls back, and the bar
 * and badges are then redrawn from the record. Changes in the snowflake stock arrive by event and
 * update the price, the timer and the badges.
 */
#include "events/wheel/noel_wheel_event_display.hpp"

#include <cmath>

#include <fmt/format.h>

#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "events/calendar/event_countdown.hpp"
#include "events/calendar/panel_event_control.hpp"
#include "events/wheel/event_data_manager.hpp"
#include "events/wheel/wheel_rules.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr const char* treeNote = "wheel";
constexpr float segmentDegrees = 36;
// Six whole turns, added to each spin for show; they do not change where the disc rests.
constexpr float spinDegrees = 6 * 360;
constexpr float spinSeconds = 4.1f;
/// How far the edge of a segment pushes the pointer aside, and how much of a segment passes before it is back.
constexpr float pointerKickDegrees = -22;
constexpr float pointerKickShare = 0.35f;
constexpr float barsPerSecond = 1;
constexpr float pointsFadeSeconds = 0.5f;
constexpr float pointsShownSeconds = 2;

// Fetched anew each time, because the whole record can be replaced. Do not keep the reference
// across a wait or in a callback.
NoelWheelData& Wheel() {
    return EventDataManager::Wheel();
}

OnlEventsManager::OnlEvent& WheelEvent() {
    return OnlEventsManager::Instance->noelWheelEvent;
}

bool HasSnowForSpin() {
    return Wheel().snowFlakesPoint >= WheelRules::snowPerSpin;
}

// Snowflakes go first, and diamonds are asked for only when the stock is too small for a spin. A
// smaller stock is left untouched, not used as part payment. False means that nothing was paid and
// the spin must not start.
bool PayForSpin() {
    if (!HasSnowForSpin()) {
        return UserAssetManager::SubtractCurrenciesUser(Currency{CurrencyType::diamond, WheelRules::diamondPerSpin});
    }
    EventDataManager::ChangeSnowFlakes(-WheelRules::snowPerSpin);
    return true;
}

float PointerAngle(float discAngle) {
    // The disc rests on multiples of 36 degrees, so edges pass halfway between them, and adding
    // 0.5 makes the fraction zero at an edge. At 18 degrees the pointer is pushed the full -22, at
    // 24.3 it is back to -11, and at 36 it stands upright.
    const float pastEdge = std::fmod(discAngle / segmentDegrees + 0.5f, 1.0f);
    return pointerKickDegrees * std::max(0.0f, 1 - pastEdge / pointerKickShare);
}

}  // namespace

void NoelWheelEventDisplay::OnCreate() {
    FullSizePanel::OnCreate();
    progressBar = Find<Image>("pointsBar/fill");
    spinRewardTrans = Find("wheelDisc");
    spinBtn = Find<Button>("wheelSpinBtn");
    spinBtn->SetOnClick(this, &NoelWheelEventDisplay::OnClickSpinBtn);
    for (int milestone = 0; milestone < WheelRules::milestoneCount; ++milestone) {
        Button* button = Milestone(milestone);
        button->Find<Text>("points")->SetText(std::to_string(WheelRules::pointRewardMileStones[milestone]));
        button->SetOnClick(this, [this, milestone] { OnClickMileStone(milestone); });
    }
    Find<EventCountdown>("timeEventText")->Follow(WheelEvent());

    EventBuilding* tree = ConstructionManager::Instance->xmasTree;
    tree->twPanel = this;
    // The note has to exist before UpdateBadges sets its value.
    tree->notifControl.AddNote(treeNote, {}, tree->towerNote);
    if (WheelEvent().IsInEvent()) tree->Appear();

    EventDataManager::OnChangeSnowFlakePoints.Subscribe(this, &NoelWheelEventDisplay::UpdateSnowFlakeText);
    EventDataManager::OnNoelWheelTimeChange.Subscribe(this, &NoelWheelEventDisplay::OnNoelWheelTime);
    OnlEventsManager::OnInitEventDone.Subscribe(this, &NoelWheelEventDisplay::UpdateBadges);
    WheelEvent().OnTimeEventDone.Subscribe(this, &NoelWheelEventDisplay::UpdateBadges);
}

int NoelWheelEventDisplay::StartOrder() const {
    return MainMenuControl::afterStartUp;
}

void NoelWheelEventDisplay::OnStart() {
    // Puts the bar in place directly, so that UpdatePoints does not visibly fill it from its old
    // position on start.
    progressBar->SetFillAmount(static_cast<float>(Wheel().currentPoint) / WheelRules::pointMax);
    UpdatePoints();
    UpdateSnowFlakeText();
    OnNoelWheelTime(Wheel().spinTime);
}

void NoelWheelEventDisplay::OpenPanel(bool anim) {
    MusicManager::PlaySound("11_SpinCards");
    FullSizePanel::OpenPanel(anim);
}

Button* NoelWheelEventDisplay::Milestone(int milestone) const {
    return Find<Button>(fmt::format("milestone{}", milestone));
}

void NoelWheelEventDisplay::UpdateSnowFlakeText() {
    Find<Text>("currentSnowFlakesText")
        ->SetText(fmt::format("{}/{}", Wheel().snowFlakesPoint, NoelWheelData::snowFlakePointsMax));
    Find("coolDownSnowFlakesText")->SetActive(!Wheel().IsFull());
    // The button shows the price that PayForSpin would take, as both use the same test.
    const bool paysSnow = HasSnowForSpin();
    spinBtn->Find<Image>("icon")->SetPicture(paysSnow ? Picture("ui/icon/snowflake")
                                                      : LoadSource::SmallIconCurrency(CurrencyType::diamond));
    spinBtn->Find<Text>("amount")->SetText(
        std::to_string(paysSnow ? WheelRules::snowPerSpin : WheelRules::diamondPerSpin));
    UpdateBadges();
}

void NoelWheelEventDisplay::OnNoelWheelTime(int seconds) {
    Find<ChangeTextLanguageControl>("coolDownSnowFlakesText")->SetInserts({Master::ConvertSecond(seconds)});
}

void NoelWheelEventDisplay::UpdatePoints() {
    // The bar stops at full, but the label shows the real count, which can be above the maximum.
    const float share = std::min(static_cast<float>(Wheel().currentPoint) / WheelRules::pointMax, 1.0f);
    // Ends the earlier movement first, or two tweens would pull the bar to different places.
    Tween::KillAll(progressBar);
    TweenManager::TweenFillImageVelocity(progressBar, share, barsPerSecond);
    Find<Text>("pointsBar/label")->SetText(fmt::format("{}/{}", Wheel().currentPoint, WheelRules::pointMax));
    UpdateBadges();
}

// Counts each claimable milestone and adds one if the snowflakes suffice for a spin, so two
// milestones and enough snow give 3. A spin payable only with diamonds is not news. The tree shows
// the count at any time, the event panel's note only during the event.
void NoelWheelEventDisplay::UpdateBadges() {
    int news = 0;
    for (int milestone = 0; milestone < WheelRules::milestoneCount; ++milestone) {
        Object* button = Milestone(milestone)->GetObject();
        button->Find("claimed")->SetActive(Wheel().rewardState[milestone]);
        if (WheelRules::IsClaimable(Wheel(), milestone)) {
            ++news;
            NoticeEffectManager::SetHighlight(button);
        } else {
            NoticeEffectManager::SetOffHighlight(button);
        }
    }
    if (HasSnowForSpin()) {
        ++news;
        NoticeEffectManager::SetNoticeIcon(spinBtn->GetObject());
    } else {
        NoticeEffectManager::SetOffNoticeIcon(spinBtn->GetObject());
    }
    ConstructionManager::Instance->xmasTree->notifControl.SetNoteValue(treeNote, news);
    PanelEventControl& events = *PanelEventControl::Instance;
    events.notifControl.SetNoteValue(events.noelWheelNote->nameNote, WheelEvent().IsInEvent() ? news : 0);
}

void NoelWheelEventDisplay::OnClickSpinBtn() {
    MusicManager::PlaySound("sfx_pave");
    // The running check comes first, so a click while the disc turns costs nothing.
    if (rotateCorou.IsRunning() || !PayForSpin()) return;
    const int segment = WheelRules::RandomSpin();
    // The record is looked up when the points are paid, not at the click, so they are added to the
    // count as it is then.
    const OwedReward points(
        [segment] { Wheel().currentPoint = SaturatingAdd(Wheel().currentPoint, WheelRules::spinResult[segment]); });
    rotateCorou = StartTask(RotateMachine(segment, points));
}

Task NoelWheelEventDisplay::RotateMachine(int segment, OwedReward points) {
    MusicManager::PlaySound("12_SpinDone");
    const float from = spinRewardTrans->Rotation();
    // Segment 0 rests at 36 degrees and segment 4 at 180. A spin from 180 to segment 0 runs to 36
    // + 2160 = 2196 degrees, a little under six turns.
    const float rest = static_cast<float>(segment + 1) * segmentDegrees;
    const auto turn = [this, from, rest, pointer = Find("wheelPointer")](float progress) {
        spinRewardTrans->SetRotation(std::lerp(from, rest + spinDegrees, progress));
        pointer->SetRotation(PointerAngle(spinRewardTrans->Rotation()));
    };
    const Tween turning = Tween::Start(this, spinSeconds, Clock::Real, turn).SetEase(Ease::OutCubic);
    co_await turning;
    // Drops the six extra turns without a visible jump, so the next spin starts from a small angle
    // and the angles do not grow from spin to spin.
    spinRewardTrans->SetRotation(rest);
    // The panel may have been closed during the turn. Only the sparks depend on that; the points
    // are credited either way.
    if (IsOpen()) Find<ParticleSystem>("wheelSparks")->Play();
    const auto credit = [this, segment, points] {
        // Pay must come before UpdatePoints, which reads the new count from the record.
        points.Pay();
        UpdatePoints();
        // The disc can be spun again while an earlier number is still showing. Stopping that task
        // keeps its delayed fade-out from hiding the new number.
        pointsShown.Stop();
        pointsShown = StartTask(ShowPoint(WheelRules::spinResult[segment]));
    };
    MoneyEffect::PlaySnowFlakeEffect(spinRewardTrans, Find("santaIcon"), Guard(credit));
}

Task NoelWheelEventDisplay::ShowPoint(int points) {
    TweenManager::ScaleBlinkEffect(Find("santaIcon"));
    Text* text = Find<Text>("snowFlakesText");
    text->SetText(fmt::format("+{}", points));
    // The fade-out at the end is not awaited, so it can outlive its task and has to be ended here
    // before the new fade-in.
    Tween::KillAll(text->GetObject());
    co_await TweenManager::TweenOpacity(text->GetObject(), 1, pointsFadeSeconds);
    co_await RealSeconds(pointsShownSeconds);
    TweenManager::TweenOpacity(text->GetObject(), 0, pointsFadeSeconds);
}

// Any milestone can be opened to see its cards, but the claim button is set up only if it can be
// claimed at that moment.
void NoelWheelEventDisplay::OnClickMileStone(int milestone) {
    const char* key = milestone == WheelRules::lastMilestone ? "reward dialog random" : "reward dialog content";
    const std::vector<TextData> texts{{"benefit reward", "benefit reward title"}, {"noel wheel event", key}};
    Dialog::OpenCardPackageView(WheelRules::CardsOnShow(milestone), texts, [this, milestone] {
        if (!WheelRules::IsClaimable(Wheel(), milestone)) return;
        CardPackageViewDialog::Instance->SetNormalBtnClaim()->SetOnClick(this, [this, milestone] { Claim(milestone); });
    });
}

void NoelWheelEventDisplay::Claim(int milestone) {
    // Checked again at the click, since the state may have changed after the dialog opened, for
    // instance through a first click on the same button.
    if (!WheelRules::IsClaimable(Wheel(), milestone)) return;
    GetCardPanel::ShowAndGetCard(WheelRules::DrawReward(milestone));
    Dialog::OnClickCloseDialog();
    WheelRules::MarkClaimed(Wheel(), milestone);
    // A flag that is still false right after marking means MarkClaimed has begun a new cycle. The
    // bar is then emptied at once, so that it grows to the remaining points instead of sliding
    // back from its old fill.
    const bool isNewCycle = !Wheel().rewardState[milestone];
    if (isNewCycle) progressBar->SetFillAmount(0);
    UpdatePoints();
}

}  // namespace gw
