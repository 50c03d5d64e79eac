/*
 * Checks a wished-for name, first against the names that are ruled out and then character by
 * character.
 */
#include "social/players/user_name.hpp"

#include <algorithm>

#include "core/save/local_data.hpp"
#include "platform/device/unicode.hpp"
#include "platform/device/utf8.hpp"
#include "social/foreign_text.hpp"

namespace gw {

bool IsValidUserName(std::string_view name, std::string_view currentName) {
    if (name.empty() || name == currentName || name == LocalData::unknownUser) return false;
    const std::u32string characters = utf8::Decode(name);
    const auto isAllowed = [](char32_t character) { return character == '_' || unicode::IsLetterOrDigit(character); };
    // The length is taken after decoding, so "é", two bytes in UTF-8, counts as one character.
    return std::ssize(characters) <= maxNameLength && std::ranges::all_of(characters, isAllowed);
}

}  // namespace gw
