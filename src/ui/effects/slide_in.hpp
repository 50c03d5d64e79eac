#pragma once

#include "platform/engine/scene/object.hpp"
#include "platform/engine/time/tween.hpp"

namespace gw {

/// An entrance: a part comes from `offset`, overshoots, and settles where its layout puts it.
inline void SlideIn(Object* part, Vec2 offset) {
    constexpr float seconds = 0.5f;
    Tween::KillAll(part);
    part->SetNudge(offset);
    Tween::Start(part, seconds, Clock::Real, [part, offset](float progress) {
        part->SetNudge(offset * (1 - progress));
    }).SetEase(Ease::OutBack);
}

}  // namespace gw
