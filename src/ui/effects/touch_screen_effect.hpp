#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// Plays a small ripple wherever the screen is pressed. It stands on a screen canvas.
class TouchScreenEffect : public Component {
protected:
    void OnCreate() override;

private:
    Task RunEffect(Vec2 screenPoint);

    Pool<Image> ripples{"ui/effects/tap"};
};

}  // namespace gw
