#include "economy/cards/get_card_panel.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_view.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/input/block_canvas.hpp"

namespace gw {
namespace {

/// As long as TweenManager::ShowCard takes.
constexpr float flipSeconds = 0.5f;
constexpr float flashSeconds = 0.35f;
constexpr float haloSeconds = 0.4f;
constexpr float raysSpinSeconds = 14;
/// The rarer the card, the wider its light.
constexpr std::array haloScale{0.8f, 1.0f, 1.35f};

}  // namespace

void GetCardPanel::OnCreate() {
    bgGetCard = Find("bgGetCard");
    cardPos = Find("cardPos");
    cardObj = Find<CardView>("cardObj");
    bgGetCard->Find<Button>("")->SetOnClick(this, [] { ShowAndGetCard({}); });
    LoadSceneManager::BeforeExitScene.Subscribe(this, &GetCardPanel::Abandon);
    GameController::OnResetLocalGame.Subscribe(this, &GetCardPanel::Abandon);
    TweenManager::Rotate(Find("rays"), raysSpinSeconds);
}

void GetCardPanel::ShowAndGetCard(const RewardCards& cards, Action onGetDone) {
    GetCardPanel& self = *Instance;
    const bool wasShown = IsShown();
    for (const RewardCard& card : cards) self.listCard.push_back({card, OwedReward([card] { CreditCard(card); })});
    self.whenDone.push_back(std::move(onGetDone));
    if (wasShown) self.OffShowCard();
    self.ShowNext();
}

void GetCardPanel::OffShowCard() {
    const QueuedCard shown = listCard.front();
    listCard.pop_front();
    if (shown.owed.Take()) AchiveCard(shown.card, 1, cardPos->WorldPosition());
}

void GetCardPanel::ShowNext() {
    StopAllTasks();
    if (bgGetCard->IsActiveSelf()) BlockCanvas::UnblockAllInput();
    bgGetCard->SetActive(false);
    if (!listCard.empty()) {
        StartTask(ShowSingleCard(listCard.front().card));
        return;
    }
    for (Action& onGetDone : std::exchange(whenDone, {})) Call(std::move(onGetDone));
}

void GetCardPanel::Abandon() {
    listCard.clear();
    whenDone.clear();
    ShowNext();
}

Task GetCardPanel::ShowSingleCard(RewardCard card) {
    BlockCanvas::BlockAllInput();
    MusicManager::PlaySound("skill_upgrade");
    Dress(card);
    ShowCaptions(false);
    bgGetCard->SetActive(true);

    Object* halo = Find("halo");
    for (Object* moving : {halo, cardPos.Get(), cardObj->GetObject()}) Tween::KillAll(moving);
    halo->scale = Vec2(0);
    TweenManager::ShowCard(cardPos, cardObj->GetObject());
    StartTask(TurnFaceUp());
    co_await RealSeconds(flipSeconds);

    TweenManager::TweenScale(halo, haloScale[IndexOf(card.Level())], haloSeconds);
    Celebrate();
    BlockCanvas::UnblockAllInput();
}

void GetCardPanel::Dress(const RewardCard& card) {
    cardObj->SetupCard(card);
    Find<ChangeTextLanguageControl>("descriptionItem")->SetText(GetInformationDescription(card));
    const std::string rarity = fmt::format("level {}", IndexOf(card.Level()));
    Find<ChangeTextLanguageControl>("rarityText")->SetText({"item card", rarity});
    Find<Image>("rarityIcon")->picture = LoadSource::RareSprite(card.Level());
    Find<Text>("cardsLeftText")->SetText(fmt::format("+{}", listCard.size() - 1));
    Find("cardsLeft")->SetActive(listCard.size() > 1);

    const Color color = LoadSource::CardLevelColor(card.Level());
    for (const char* lit : {"halo", "brightCover", "listParticle", "rarityText"}) {
        for (Visual* visual : Find(lit)->GetAll<Visual>()) visual->color = color;
    }
}

Task GetCardPanel::TurnFaceUp() {
    Object* card = cardObj->GetObject();
    Object* flash = Find("flash");
    Tween::KillAll(flash);
    flash->opacity = 0;
    Find("cardBack")->SetActive(true);
    while (card->scale.x > 0) co_await NextFrame();
    while (card->scale.x <= 0) co_await NextFrame();
    Find("cardBack")->SetActive(false);
    flash->opacity = 1;
    TweenManager::TweenOpacity(flash, 0, flashSeconds);
}

void GetCardPanel::Celebrate() {
    ParticleSystem::PlayAll(Find("listParticle"));
    ShowCaptions(true);
    TweenManager::ScaleBlinkEffect(Find("rarity"));
    TweenManager::ScaleBlinkEffect(Find("descriptionItem"));
}

void GetCardPanel::ShowCaptions(bool shown) {
    for (const char* caption : {"rarity", "descriptionItem", "tapHint"}) Find(caption)->SetActive(shown);
}

}  // namespace gw
