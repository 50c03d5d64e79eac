#pragma once

namespace gw {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    InBack,
    OutBack
};

/// Bends a progress from 0 to 1. Both ends are kept exactly.
float Eased(Ease ease, float t);

}  // namespace gw
