#pragma once

#include <chrono>

namespace gw::device {

/// How far the player's wall clock is ahead of UTC at a moment.
std::chrono::seconds UtcOffset(std::chrono::sys_seconds moment);

}  // namespace gw::device
