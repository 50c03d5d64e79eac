/*
 * Runs a queue of won cards through the reveal, front card first. A tap on the revealed card comes
 * back as a call with no new cards, which grants the front card and shows the next. When the queue
 * is empty the reveal is hidden and the waiting callbacks run. Leaving the scene or resetting the
 * local game empties both lists instead.
 */
#include "economy/cards/get_card_panel.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_reveal.hpp"
#include "economy/cards/card_view.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
void GetCardPanel::OnCreate() {
    bgGetCard = Find<CardReveal>("bgGetCard");
    captions = Find("captions");
    bgGetCard->OnRevealed.Subscribe(this, &GetCardPanel::ShowCaptions);
    bgGetCard->OnDismiss.Subscribe(this, [] { ShowAndGetCard({}); });
    LoadSceneManager::BeforeExitScene.Subscribe(this, &GetCardPanel::Abandon);
    GameController::OnResetLocalGame.Subscribe(this, &GetCardPanel::Abandon);
}

void GetCardPanel::ShowAndGetCard(const RewardCards& cards, Action onGetDone) {
    GetCardPanel& self = *Instance;
    // Read before the new cards are queued, because IsShown only tests whether the queue is empty.
    // Read later, the first new card would count as shown and be granted unseen.
    const bool wasShown = IsShown();
    for (const RewardCard& card : cards) self.listCard.push_back({card, OwedReward([card] { CreditCard(card); })});
    self.whenDone.push_back(std::move(onGetDone));
    // With A on show, B waiting and C added, A is granted and B comes up.
    if (wasShown) self.OffShowCard();
    self.ShowNext();
}

void GetCardPanel::OffShowCard() {
    // Copied because pop_front destroys the front element, and popped before the grant so that the
    // queue no longer holds a card being paid.
    const QueuedCard shown = listCard.front();
    listCard.pop_front();
    if (shown.owed.Take()) AchiveCard(shown.card, 1, bgGetCard->CardPosition());
}

void GetCardPanel::ShowNext() {
    captions->SetActive(false);
    if (!listCard.empty()) return ShowSingleCard(listCard.front().card);
    bgGetCard->Hide();
    // The list is emptied before the callbacks run, so one that queues more cards adds its own
    // callback to a fresh list, not to the one being walked.
    for (Action& onGetDone : std::exchange(whenDone, {})) Call(std::move(onGetDone));
}

void GetCardPanel::Abandon() {
    // Both lists must be empty before ShowNext, which then only hides the reveal and calls
    // nothing.
    listCard.clear();
    whenDone.clear();
    ShowNext();
}

void GetCardPanel::ShowSingleCard(const RewardCard& card) {
    Find<CardView>("cardObj")->SetupCard(card);
    Find<ChangeTextLanguageControl>("descriptionItem")->SetText(GetInformationDescription(card));
    const std::string rarity = fmt::format("level {}", IndexOf(card.Level()));
    Find<ChangeTextLanguageControl>("rarityText")->SetText({"item card", rarity});
    Find<Image>("rarityIcon")->SetPicture(LoadSource::RareSprite(card.Level()));
    Find<Text>("cardsLeftText")->SetText(fmt::format("+{}", listCard.size() - 1));
    Find("cardsLeft")->SetActive(listCard.size() > 1);
    Find<Text>("rarityText")->SetColor(LoadSource::CardLevelColor(card.Level()));
    bgGetCard->Show(card.Level());
}

void GetCardPanel::ShowCaptions() {
    captions->SetActive(true);
    TweenManager::ScaleBlinkEffect(Find("rarity"));
    TweenManager::ScaleBlinkEffect(Find("descriptionItem"));
}

}  // namespace gw
