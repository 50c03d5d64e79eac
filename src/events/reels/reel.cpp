/*
 * Rolls faces through a window with two cells that swap roles: the front one comes in from above
 * while the other leaves below. A tween turns time into faces travelled, and `Place` sets both
 * cells from a single height. Starting a roll or clearing kills the tween in progress, so its
 * landing callback is dropped.
 */
#include "events/reels/reel.hpp"

#include "platform/engine/time/tween.hpp"

namespace gw {
namespace {

/// In window heights.
constexpr float overshoot = 0.16f;
constexpr float bounceSeconds = 0.3f;

}  // namespace

void Reel::OnCreate() {
    cells = {GetObject()->Child(0), GetObject()->Child(1)};
    cells[1]->SetActive(false);
}

void Reel::Roll(int faceCount, Dress dress, Action onLand) {
    Tween::KillAll(this);
    facesShown = 0;
    const auto advance = [this, faceCount, dress = std::move(dress)](float progress) {
        const float travelled = progress * static_cast<float>(faceCount);
        // A loop, because a slow frame can pass several faces and each must be counted for the
        // last to be dressed as last. At 2.3 faces travelled, three have come in, with the front
        // cell at 0.7 and the other at -0.3.
        while (static_cast<float>(facesShown) < travelled) {
            front = 1 - front;
            cells[front]->SetActive(true);
            dress(cells[front], ++facesShown == faceCount);
        }
        Place(static_cast<float>(facesShown) - travelled);
    };
    Tween::Start(this, secondsPerFace * static_cast<float>(faceCount), Clock::Real, advance)
        .SetEase(Ease::Linear)
        .OnComplete([this, onLand = std::move(onLand)] {
            // Comes before the callback, so that a new `Roll` started there kills the bounce
            // instead of competing with it.
            Bounce();
            Call(onLand);
        });
}

void Reel::Clear() {
    Tween::KillAll(this);
    for (Object* cell : cells) cell->SetActive(false);
}

void Reel::Place(float frontHeight) {
    const float pitch = GetObject()->Size().y;
    cells[front]->SetPositionY(frontHeight * pitch);
    cells[1 - front]->SetPositionY((frontHeight - 1) * pitch);
}

void Reel::Bounce() {
    // `OutBack` runs past its end and lifts the front cell a little, which would let the cell
    // below peek into the window.
    cells[1 - front]->SetActive(false);
    Tween::Start(this, bounceSeconds, Clock::Real, [this](float progress) {
        Place((progress - 1) * overshoot);
    }).SetEase(Ease::OutBack);
}

}  // namespace gw
