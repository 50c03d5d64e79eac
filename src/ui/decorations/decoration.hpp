#pragma once

#include <string_view>

#include "platform/engine/scene/component.hpp"
#include "platform/engine/time/tween.hpp"

namespace gw {

class Sprite;

/// Something that moves about the city by itself, with an animated sprite whose id is `image`.
class Decoration : public Component {
protected:
    void OnCreate() override;

    /// Loops some frames in place of the ones before.
    void Animate(std::string_view frames);
    void Animate(std::string_view frames, float fps);
    void StopAnimation() { animation.Stop(); }
    /// Moves the sprite at an even speed, sorting it among the things that it passes.
    Tween MoveTo(Vec2 to, float velocity);

    Handle<Sprite> image;

private:
    TaskHandle animation;
};

}  // namespace gw
