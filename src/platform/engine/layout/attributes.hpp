#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/geometry.hpp"
#include "platform/engine/render/picture.hpp"

namespace gw {

/// A layout that cannot be built as written. The message names the file and what is wrong.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The attributes of one layout element, styles included. One that the element sets and nothing reads is an error.
class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        /// Set for a style's entries from the start: a style may hold more than each of its users needs.
        mutable bool used = false;
    };

    /// Sets an attribute, replacing an earlier value.
    void Set(Entry entry);
    const std::vector<Entry>& Entries() const { return entries; }
    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }

    /// Each leaves `value` alone and gives false when the attribute is absent, and throws when it is malformed.
    bool Read(std::string_view name, std::string& value) const;
    bool Read(std::string_view name, bool& value) const;
    bool Read(std::string_view name, int& value) const;
    bool Read(std::string_view name, float& value) const;
    /// "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value) const;
    /// "#rrggbb", "#rrggbbaa" or the name of a colour from the styles.
    bool Read(std::string_view name, Color& value) const;
    /// A picture's name; empty for none.
    bool Read(std::string_view name, Picture& value) const;
    /// Numbers with spaces between them.
    bool Read(std::string_view name, std::vector<float>& value) const;
    /// One of a few words, each standing for a value.
    template <class T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string* text = Lookup(name);
        if (!text) return false;
        for (const auto& [word, choice] : choices) {
            if (word != *text) continue;
            value = choice;
            return true;
        }
        Reject(name);
    }

    /// Throws LayoutError for an attribute's value.
    [[noreturn]] void Reject(std::string_view name) const;

private:
    const std::string* Lookup(std::string_view name) const;

    std::vector<Entry> entries;
};

/// Distances in from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// Reads "all", "horizontal vertical" or "left top right bottom".
    bool Read(const Attributes& attributes, std::string_view name);
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// A colour declared in the styles. Throws LayoutError for an unknown name.
Color NamedColor(std::string_view name);

/// The words of a list with spaces between them.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace gw
