#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gw::utf8 {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t replacement = 0xFFFD;

/// The character at `offset`, which must be inside the text and is moved past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

/// The number of characters.
std::size_t Length(std::string_view text);
/// The same text as valid UTF-8.
std::string Sanitize(std::string_view text);
/// The first `maxCharacters` characters.
std::string Truncate(std::string_view text, std::size_t maxCharacters);

}  // namespace gw::utf8
