#pragma once

#include <string>

namespace gw::bench {

/// The cloud record of a player some weeks into the game, as JSON. Another `serial` changes its amounts and dates.
std::string SampleRecord(const std::string& userName, int serial);

}  // namespace gw::bench
