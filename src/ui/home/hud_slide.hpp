#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A part of the home interface that waits off the screen at its `hidden-pos`, and slides in with the rest.
class HudSlide : public Component {
protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void AnimShowUI();
    void DisplayUI(bool shown);

    Vec2 shownPos{0, 0};
    Vec2 hiddenPos{0, 0};
};

}  // namespace gw
