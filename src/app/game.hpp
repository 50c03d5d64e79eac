#pragma once

#include <cstdint>

#include "core/app/online.hpp"
#include "platform/engine/engine.hpp"

namespace gw {

/// One run of the game on a device, starting at its first scene. The game keeps state in statics, so a process has
/// only one run.
class Game {
public:
    /// The folders of `options` are taken from the device.
    Game(device::Device& device, online::ServicesOptions options, std::uint64_t seed);

    Engine& GetEngine() { return engine; }

private:
    online::Services services;
    OnlineLink link;
    Engine engine;
};

}  // namespace gw
