#pragma once

#include <string_view>

namespace gw {

/// Part of the local save's file name, and what the server's required version is compared with.
inline constexpr std::string_view appVersion = "1.0.0";

}  // namespace gw
