/*
 * Shows one online gift box and pays it out. On arrival at home the box registers its timer with
 * DailyRewardDataManager, whose ticks then drive UpdateTime and, through it, the open or closed
 * state. A click on an open box offers a plain claim or a tenfold one for an ad. Either ends in
 * OnClickGetOnlRewardBtn, which pays and starts the next step.
 */
#include "missions/benefits/online_reward_control.hpp"

#include "backend/ads/ad_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/master.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/reward_view_dialog.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

constexpr int adCoeff = 10;

}  // namespace

void OnlineRewardControl::Configure(const Attributes& attributes) {
    attributes.Read("reward-name", rewardName);
    attributes.Read("pays-exp", paysExp);
}

void OnlineRewardControl::OnCreate() {
    // Matches the initial isHasReward of false. SetRewardState skips unchanged states, so it would
    // not lock a box that starts closed.
    Find<Button>("")->SetInteractable(false);
    Find<Button>("")->SetOnClick(this, &OnlineRewardControl::OnClickClaimOnlRewardBtn);
    DailyRewardDataManager::OnOnlRewardReady.Subscribe(this, [this] {
        // Registration has to precede UpdateTime, which looks the timer up by name and throws if
        // there is none.
        DailyRewardDataManager::AddOnlRewardInstance(rewardName);
        UpdateTime();
    });
    DailyRewardDataManager::OnOnlTimeChange.Subscribe(this, [this](const std::string& name) {
        // The event carries the ticks of all boxes.
        if (name == rewardName) UpdateTime();
    });
}

RewardCards OnlineRewardControl::GetOnlineReward() const {
    const int step = DailyRewardDataManager::OnlReward(rewardName).currentValue;
    const OnlineRewardStats& stats = GameData().listOnlineRewardStats.at(step);
    // The bonus is a percentage: 25 gives a factor of 1.25, so a gold coefficient of 40 becomes
    // 50.
    const float bonus = static_cast<float>(BuildingManager::increaseOnlineRewardGiftStore) / 100 + 1;
    const auto raised = [bonus](int value) {
        return ItemCardBase{LevelCard::COMMON, bonus * static_cast<float>(value)};
    };
    RewardCards cards{CurrencyCard{raised(stats.goldCoeff), CurrencyType::gold}};
    if (paysExp) cards.emplace_back(NormalCard{raised(stats.exp), CardNormalType::exp});
    return cards;
}

void OnlineRewardControl::UpdateTime() {
    const int left = DailyRewardDataManager::OnlReward(rewardName).currentTime;
    auto* text = Find<ChangeTextLanguageControl>("onlRewardText");
    left > 0 ? text->SetLiteral(Master::ConvertSecond(left)) : text->SetText({"reward", "open gift"});
    SetRewardState(left <= 0);
}

void OnlineRewardControl::SetRewardState(bool isOpen) {
    // The countdown calls this every second, but listeners should hear of a change alone.
    if (isHasReward == isOpen) return;
    isHasReward = isOpen;
    Find<Button>("")->SetInteractable(isOpen);
    isOpen ? NoticeEffectManager::SetHighlight(GetObject()) : NoticeEffectManager::SetOffHighlight(GetObject());
    OnHasReward.Raise(isOpen);
}

void OnlineRewardControl::OnClickClaimOnlRewardBtn() {
    // The cards are fixed when the dialog opens and handed on by value, so the player gets what
    // was shown.
    const RewardCards cards = GetOnlineReward();
    Dialog::OpenRewardViewDialog(cards, {{"reward", "topic online"}, {"reward", "description online"}}, [this, cards] {
        RewardViewDialog& dialog = *RewardViewDialog::Instance;
        dialog.SetNormalBtnClaim()->SetOnClick(this, [this, cards] { OnClickGetOnlRewardBtn(cards, 1); });
        dialog.SetAdsBtnClaim()->SetOnClick(this, [this, cards] {
            AdManager::ShowRewardAd(Guard([this, cards] { OnClickGetOnlRewardBtn(cards, adCoeff); }));
        });
        dialog.adsBtn->Find<ChangeTextLanguageControl>("label")->SetText({"reward", "claim x10"});
    });
}

void OnlineRewardControl::OnClickGetOnlRewardBtn(const RewardCards& cards, int coeff) {
    // A box that has closed again pays nothing, which stops a second claim from the same dialog,
    // such as a late ad callback.
    if (!isHasReward) return;
    RewardsView& strip = *RewardViewDialog::Instance->rewardsView;
    // The cards fly from their places in the dialog, so it is closed last.
    for (const RewardCard& card : cards) AchiveCard(card, coeff, strip.PositionOf(card));
    // Moves to the next step and restarts the countdown, whose ticks lock the box again.
    DailyRewardDataManager::UpCurrentOnlValue(rewardName);
    Dialog::OnClickCloseDialog();
}

}  // namespace gw
