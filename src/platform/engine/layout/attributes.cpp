/*
 * Stores an element's attributes as text and converts one when it is asked for. Every Read ends up
 * in Lookup, which marks the entry as used, and the layout builder later throws for an entry that
 * is still unmarked. An absent attribute leaves the caller's value in place, while text that does
 * not convert goes to Reject, which throws.
 */
#include "platform/engine/layout/attributes.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/layout/layout_library.hpp"

namespace gw {
namespace {

// The whole text has to be the number: for an int, from_chars stops at the dot of "1.5" and the
// end check turns it down. The isfinite check turns down "inf" and "nan", which from_chars accepts
// for a float.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

void Attributes::Set(Entry entry) {
    // The new entry brings its own `used` flag, so an element's value set over a style's has to be
    // read again to count as used.
    const auto old = std::ranges::find(entries, entry.name, &Entry::name);
    (old == entries.end() ? entries.emplace_back() : *old) = std::move(entry);
}

const std::string* Attributes::Lookup(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end()) return nullptr;
    entry->used = true;
    return &entry->value;
}

void Attributes::Reject(std::string_view name) const {
    const std::string* text = Lookup(name);
    throw LayoutError(text ? fmt::format("{}=\"{}\" is not valid", name, *text) : fmt::format("{} is missing", name));
}

bool Attributes::Read(std::string_view name, std::string& value) const {
    const std::string* text = Lookup(name);
    if (text) value = *text;
    return text;
}

bool Attributes::Read(std::string_view name, bool& value) const {
    return Read(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& value) const {
    const std::string* text = Lookup(name);
    if (text && !ParseNumber(*text, value)) Reject(name);
    return text;
}

bool Attributes::Read(std::string_view name, float& value) const {
    const std::string* text = Lookup(name);
    if (text && !ParseNumber(*text, value)) Reject(name);
    return text;
}

bool Attributes::Read(std::string_view name, std::vector<float>& value) const {
    const std::string* text = Lookup(name);
    if (!text) return false;
    value.clear();
    for (const std::string_view word : SplitWords(*text)) {
        if (!ParseNumber(word, value.emplace_back())) Reject(name);
    }
    return true;
}

bool Attributes::Read(std::string_view name, Vec2& value) const {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    // One number is both front and back, so "3" gives {3, 3}.
    if (numbers.empty() || numbers.size() > 2) Reject(name);
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Read(std::string_view name, Color& value) const {
    const std::string* text = Lookup(name);
    if (!text) return false;
    const std::optional<Color> literal = Color::Parse(*text);
    value = literal ? *literal : NamedColor(*text);
    return true;
}

bool Attributes::Read(std::string_view name, Picture& value) const {
    const std::string* text = Lookup(name);
    if (text) value = text->empty() ? Picture() : Picture(*text);
    return text;
}

bool Insets::Read(const Attributes& attributes, std::string_view name) {
    std::vector<float> sides;
    if (!attributes.Read(name, sides)) return false;
    const std::size_t count = sides.size();
    // The remainders below repeat a short list: "5 8" has a count of 2 and gives left 5, top 8,
    // right 5, bottom 8. With one number every index comes out as 0.
    if (count != 1 && count != 2 && count != 4) attributes.Reject(name);
    *this = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
    return true;
}

Color NamedColor(std::string_view name) {
    return LayoutLibrary::Get().FindColor(name);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(spaces); start != std::string_view::npos;) {
        // After the last word `end` may be npos. substr then cuts the length to what is left, and
        // the next search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(spaces, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(spaces, end);
    }
    return words;
}

}  // namespace gw
