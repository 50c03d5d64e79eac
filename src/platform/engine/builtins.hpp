#pragma once

namespace gw {

/// Registers the engine's own components under their layout tags.
void RegisterBuiltins();

}  // namespace gw
