#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Sweeps a strip of light across its rectangle, again and again. Template: `light-sweep`.
class LightUI : public Component {
protected:
    /// Reads `pause` and `velocity`.
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { StartTask(Move()); }
    void OnDisable() override;

private:
    Task Move();

    /// Seconds before each sweep.
    float cycleTime = 2;
    float velocity = 600;
};

}  // namespace gw
