#include "social/foreign_text.hpp"

#include "platform/device/utf8.hpp"

namespace gw {
namespace {

/// Besides the classic ones: the line separators, and the marks that turn the direction of what follows.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) ||
           (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

}  // namespace

std::string CleanForeignText(std::string_view text, int maxLength) {
    std::string clean;
    std::size_t offset = 0;
    for (int length = 0; length < maxLength && offset < text.size(); ++length) {
        const char32_t character = utf8::DecodeNext(text, offset);
        utf8::Append(clean, IsControl(character) ? U' ' : character);
    }
    return clean;
}

}  // namespace gw
