#pragma once

#include <string>
#include <string_view>

namespace gw {

/// In code points.
constexpr int maxNameLength = 16;
constexpr int maxMessageLength = 200;

/// What another player wrote, made fit to draw: cut to a length, in valid UTF-8, and with a blank for each control
/// character.
std::string CleanForeignText(std::string_view text, int maxLength);

}  // namespace gw
