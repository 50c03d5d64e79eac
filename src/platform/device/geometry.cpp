/*
 * Parses colour text, checking the length first and then that every digit was read.
 */
#include "platform/device/geometry.hpp"

#include <charconv>

namespace gw {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Hex(value);
    // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255.
    return Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

}  // namespace gw
