/*
 * Shows sorted reward contents in a row of elements and pays them out on request. Both setup
 * overloads sort their input into StripContents and pass it to Show, which stores it for the
 * pop-up, the chest, the displayed amounts and the claim. An element's index is its RewardElement
 * value throughout, so the template's children must keep that order.
 */
#include "economy/cards/rewards_view.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr float popUpGapSeconds = 0.1f;

bool Contains(RewardsView::Elements elements, int index) {
    return std::ranges::find(elements, static_cast<RewardElement>(index)) != elements.end();
}

}  // namespace

void RewardsView::OnCreate() {
    // The names run from reward0 for gold to reward4 for the chest.
    for (std::size_t i = 0; i < rewardElements.size(); ++i) rewardElements[i] = Find(fmt::format("reward{}", i));
    Find<Button>("treasureBtn")->SetOnClick(this, &RewardsView::ShowChest);
    ResetValue();
}

void RewardsView::OnDisable() {
    // A strip disabled halfway through PopUp would otherwise keep some elements transparent.
    for (Object* element : rewardElements) element->SetOpacity(1);
}

void RewardsView::SetupRewards(const RewardCards& cards, bool anim) {
    Show(StripContents::Of(cards), anim);
}

void RewardsView::SetupRewards(std::span<const Currency> currencies, bool anim) {
    Show(StripContents::Of(currencies), anim);
}

void RewardsView::Show(StripContents shown, bool anim) {
    // Stored first, since Uses and MultipleRewardValue below read the new contents.
    contents = std::move(shown);
    for (std::size_t i = 0; i < rewardElements.size(); ++i) {
        rewardElements[i]->SetActive(contents.Uses(static_cast<RewardElement>(i)));
        rewardElements[i]->SetOpacity(1);
    }
    MultipleRewardValue(1);
    Find<Text>("treasureBtn/value")->SetText(fmt::format("x{}", contents.listCards.size()));
    // An earlier pop-up holds iterators into the list that was just replaced, so it must be
    // stopped before it can resume.
    popUp.Stop();
    if (anim) popUp = StartTask(PopUp());
}

Task RewardsView::PopUp() {
    // Hides by opacity alone; which elements are active stays as Show set it.
    for (Object* element : rewardElements) element->SetOpacity(0);
    for (const RewardElement next : contents.listReward) {
        Object* element = rewardElements[IndexOf(next)];
        element->SetOpacity(1);
        TweenManager::ScaleBlinkEffect(element);
        co_await RealSeconds(popUpGapSeconds);
    }
}

void RewardsView::ShowChest() const {
    Dialog::OpenCardPackageView(contents.listCards, CardPackageViewDialog::RewardTexts());
}

// Always starts from the stored amounts, so calls do not compound: 50 gold at 2 and then at 3
// shows 150. An excepted element keeps the text it had.
void RewardsView::MultipleRewardValue(float coeff, Elements exceptedItems) {
    for (int i = 0; i < StripContents::valueCount; ++i) {
        if (Contains(exceptedItems, i)) continue;
        rewardElements[i]->Find<Text>("value")->SetText((contents.rewardValues[i] * coeff).DisplayNumber());
    }
}

Vec2 RewardsView::PositionOf(const RewardCard& card) const {
    // Sorting the single card by the strip's own rules finds its place; a boost card yields the
    // chest.
    const std::vector<RewardElement> places = StripContents::Of(RewardCards{card}).listReward;
    if (places.empty()) return GetObject()->WorldPosition();
    return rewardElements[static_cast<std::size_t>(places.front())]->WorldPosition();
}

void RewardsView::ClaimAllReward(int coeff, Elements exceptedItems) const {
    // Copied first: a grant can complete a mission, whose listeners may refill this strip.
    const StripContents paid = contents;
    for (int i = 0; i < StripContents::valueCount; ++i) {
        if (paid.rewardValues[i].IsZero()) continue;
        // With a coefficient of 3 and exp excepted, 100 gold pays 300 and 20 exp pays 20.
        const Number amount = paid.rewardValues[i] * static_cast<float>(Contains(exceptedItems, i) ? 1 : coeff);
        const Vec2 from = rewardElements[i]->WorldPosition();
        // Exp is split off first because only the indexes before it are valid as a CurrencyType.
        if (static_cast<RewardElement>(i) == RewardElement::exp) {
            MoneyEffect::PlayGetExpEffect(amount, from);
        } else {
            MoneyEffect::PlayMoneyEffect({static_cast<CurrencyType>(i), amount}, from);
        }
    }
    for (const RewardCard& card : paid.listCards) AchiveCard(card);
}

}  // namespace gw
