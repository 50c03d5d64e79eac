#pragma once

namespace gw {

/// Lets layouts name the game's components.
void RegisterGameComponents();

}  // namespace gw
