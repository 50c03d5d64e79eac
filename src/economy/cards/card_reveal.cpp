/*
 * Plays the turning over of a single reward card, with light coloured and sized by its rarity.
 * Show resets the view and starts Reveal, which blocks input, runs the flip beside TurnFaceUp, and
 * then lights the halo and raises OnRevealed. A tap only raises OnDismiss; hiding the view is left
 * to whoever listens.
 */
#include "economy/cards/card_reveal.hpp"

#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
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

void CardReveal::OnCreate() {
    cardPos = Find("cardPos");
    turningCard = Find("turningCard");
    halo = Find("halo");
    rays = Find("rays");
    Find<Button>("")->SetOnClick(this, [this] { OnDismiss.Raise(); });
}

// The rays turn only while the view is enabled; OnDisable ends the tween, so each showing starts a
// single new one.
void CardReveal::OnEnable() {
    TweenManager::Rotate(rays, raysSpinSeconds);
}

void CardReveal::OnDisable() {
    Tween::KillAll(rays);
}

void CardReveal::Show(LevelCard rarity) {
    Hide();
    for (const char* lit : {"halo", "brightCover", "listParticle"}) {
        for (Visual* visual : Find(lit)->GetAll<Visual>()) visual->SetColor(LoadSource::CardLevelColor(rarity));
    }
    SetActive(true);
    StartTask(Reveal(rarity));
}

void CardReveal::Hide() {
    // Input is given back here too, so hiding the view in the middle of a reveal does not leave
    // the game blocked.
    if (IsShown()) BlockCanvas::UnblockAllInput();
    SetActive(false);
}

Task CardReveal::Reveal(LevelCard rarity) {
    BlockCanvas::BlockAllInput();
    MusicManager::PlaySound("skill_upgrade");
    Find("tapHint")->SetActive(false);
    // Tweens left from an earlier reveal would pull against the new ones, so they are stopped
    // before the scales are set.
    for (Object* moving : {halo, cardPos, turningCard}) Tween::KillAll(moving);
    halo->SetScale(Vec2(0));
    TweenManager::ShowCard(cardPos, turningCard);
    // Runs beside the wait below, because the back has to be swapped partway through the flip.
    StartTask(TurnFaceUp());
    co_await RealSeconds(flipSeconds);

    // The table holds three entries, so the rarity's index must be 0 to 2; index 2 gives the
    // widest halo, 1.35.
    TweenManager::TweenScale(halo, haloScale[IndexOf(rarity)], haloSeconds);
    ParticleSystem::PlayAll(Find("listParticle"));
    Find("tapHint")->SetActive(true);
    BlockCanvas::UnblockAllInput();
    OnRevealed.Raise();
}

Task CardReveal::TurnFaceUp() {
    Object* flash = Find("flash");
    Tween::KillAll(flash);
    flash->SetOpacity(0);
    // The back stays on until the card's horizontal scale has dropped to zero or below and turned
    // positive again. The swap thus happens while the card is edge-on, and the flash covers it.
    Find("cardBack")->SetActive(true);
    while (turningCard->Scale().x > 0) co_await NextFrame();
    while (turningCard->Scale().x <= 0) co_await NextFrame();
    Find("cardBack")->SetActive(false);
    flash->SetOpacity(1);
    TweenManager::TweenOpacity(flash, 0, flashSeconds);
}

}  // namespace gw
