/*
 * Converts between UTF-8 and code points, putting the replacement character in place of whatever
 * is malformed. Decode, Length and Truncate all step through DecodeNext, so they agree on what one
 * character is, and Encode builds on Append.
 */
#include "platform/device/utf8.hpp"

#include <array>

namespace gw::utf8 {
namespace {

bool IsCharacter(char32_t value) {
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value <= 0x10FFFF && !surrogate;
}

}  // namespace

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // A stray continuation byte or an impossible lead uses up one byte.
    if (lead < 0xC0 || lead > 0xF7) return replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: 0xE2 has two bytes following, so 0x0F leaves 2, and 0x82
    // 0xAC then make 0x20AC.
    char32_t value = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so in 0xE2 0x41 the letter A is still decoded next.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return replacement;
        value = value << 6 | (text[offset++] & 0x3F);
    }
    constexpr std::array<char32_t, 3> smallestOfLength{0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as 0xC0 0x80 for zero, as well as surrogates and values past
    // 0x10FFFF.
    return value >= smallestOfLength[following - 1] && IsCharacter(value) ? value : replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = replacement;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr std::array<char32_t, 4> leadBits{0, 0xC0, 0xE0, 0xF0};
    // For 0xE9 one byte follows: the lead is 0xC0 | 3, or 0xC3, and the next is 0xA9.
    text += static_cast<char>(leadBits[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) DecodeNext(text, offset);
    return length;
}

std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

std::string Truncate(std::string_view text, std::size_t maxCharacters) {
    std::size_t offset = 0;
    for (std::size_t count = 0; count < maxCharacters && offset < text.size(); ++count) DecodeNext(text, offset);
    // The cut falls between decoded characters, and malformed bytes before it are copied
    // unchanged.
    return std::string(text.substr(0, offset));
}

}  // namespace gw::utf8
