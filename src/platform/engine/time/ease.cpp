/*
 * Computes easing curves from a progress, with several Out curves made by running an In curve on
 * the remaining progress and subtracting the result from 1.
 */
#include "platform/engine/time/ease.hpp"

#include "platform/engine/math.hpp"

namespace gw {
namespace {

float Square(float t) {
    return t * t;
}

// Dips below 0 before it climbs to 1: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
// OutBack therefore passes 1 by as much.
float BackIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Square(t);
        case Ease::OutQuad:
            return 1 - Square(rest);
        case Ease::InOutQuad:
            // The halves meet at 0.5; t = 0.75 gives 1 - 2 * 0.0625 = 0.875.
            return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(rest);
        case Ease::InCubic:
            return Square(t) * t;
        case Ease::OutCubic:
            return 1 - Square(rest) * rest;
        case Ease::OutQuart:
            return 1 - Square(Square(rest));
        case Ease::InSine:
            return 1 - std::cos(Radians(90 * t));
        case Ease::OutSine:
            return std::sin(Radians(90 * t));
        case Ease::InOutSine:
            return (1 - std::cos(Radians(180 * t))) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            return BackIn(t);
        case Ease::OutBack:
            return 1 - BackIn(rest);
    }
    return t;
}

}  // namespace gw
