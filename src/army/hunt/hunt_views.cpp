/*
 * Draws the two sides of the hunt's scoreboard and its bet buttons. Both components show what they
 * are given, and the choice of score or state stays with the caller. A side remembers the last
 * score it drew and compares the next one with it to decide what blinks. A bet button takes its
 * look from one table, indexed by its status, and the caller reads that status back to learn what
 * a tap means.
 */
#include "army/hunt/hunt_views.hpp"

#include <fmt/format.h>

#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/rewards_view.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

struct BetLook {
    LoadSource::ButtonSkin skin;
    TextData label;
    std::optional<TextData> description;
};

// The rows stand in the order of BetOptionStatus, because ViewBtn uses the status as the index. A
// new status needs its row at the same place: Cancel is the third value, so index 2 gives the red
// button.
const std::array<BetLook, 5> betLooks{{
    {LoadSource::ButtonSkin::Teal, {"hunt", "ready"}},
    {LoadSource::ButtonSkin::Grey, {"hunt", "no bet"}},
    {LoadSource::ButtonSkin::Red, {"hunt", "cancel"}, TextData{"hunt", "wait competitor confirm"}},
    {LoadSource::ButtonSkin::Green, {"hunt", "play now"}, TextData{"hunt", "wait user confirm"}},
    {LoadSource::ButtonSkin::Green, {"hunt", "deal"}, TextData{"hunt", "stake agreed"}},
}};

}  // namespace

void ProfilePlayer::OnCreate() {
    nameText = Find<Text>("name");
    avaImage = Find<Image>("avatar");
    pointText = Find<ChangeTextLanguageControl>("points");
    killedText = Find<ChangeTextLanguageControl>("killed");
    headshotText = Find<ChangeTextLanguageControl>("headshots");
}

void ProfilePlayer::DisplayDefault() {
    nameText->SetText("");
    avaImage->SetActive(false);
    ShowScore({}, 0);
}

void ProfilePlayer::ShowPlayer(int level, std::string_view name, int avaId) {
    nameText->SetText(fmt::format("[Lv.{}] {}", level, name));
    avaImage->SetPicture(LoadSource::Avatar(avaId));
    avaImage->SetActive(true);
}

void ProfilePlayer::ShowScore(const hunt::PlayerInfor& score, int rivalPoint) {
    pointText->SetInserts({std::to_string(score.point)});
    killedText->SetInserts({std::to_string(score.killed), std::to_string(hunt::zombieAmount)});
    headshotText->SetInserts({std::to_string(score.headshot)});
    // A tie, such as 0 to 0 at the start, keeps the default colour.
    pointText->text->SetColor(score.point == rivalPoint ? Color{}
                                                        : NamedColor(score.point > rivalPoint ? "green" : "red"));
    if (score.point > shown.point) TweenManager::ScaleBlinkEffect(pointText->GetObject());
    if (score.killed > shown.killed) TweenManager::ScaleBlinkEffect(killedText->GetObject());
    if (score.headshot > shown.headshot) TweenManager::ScaleBlinkEffect(headshotText->GetObject());
    // Stored last, since the three checks above need the old score. A reset to zero makes nothing
    // blink, because 0 is not above the old values.
    shown = score;
}

void BetOption::OnCreate() {
    betBtn = Find<Button>("betBtn");
}

void BetOption::ViewDefault(const hunt::Stake& stake, bool isAffordable) {
    Find("offer")->SetActive(isAffordable);
    Find("notEnough")->SetActive(!isAffordable);
    Find<RewardsView>("stake")->SetupRewards(stake);
    betBtn->SetInteractable(true);
    ViewBtn(BetOptionStatus::Ready);
    NoticeEffectManager::SetOffHighlight(GetObject());
}

void BetOption::ViewBtn(BetOptionStatus newStatus) {
    status = newStatus;
    const BetLook& look = betLooks[IndexOf(status)];
    betBtn->SetPicture(LoadSource::BtnImage(look.skin));
    Find<ChangeTextLanguageControl>("betBtn/label")->SetText(look.label);
    auto* description = Find<ChangeTextLanguageControl>("description");
    // The line is hidden for Ready and NoBet, whose rows carry no description.
    description->SetActive(look.description.has_value());
    if (look.description) description->SetText(*look.description);
}

}  // namespace gw
