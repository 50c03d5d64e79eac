#include "server/storage/normal_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "server/storage/tree.hpp"

namespace gw::server {
namespace {

/// The bytes that may stand in a number, true or false, and the letters of what is neither.
constexpr auto literalBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : std::string_view("+-.0123456789")) bytes[static_cast<unsigned char>(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c)
        bytes[static_cast<unsigned char>(c)] = bytes[static_cast<unsigned char>(c - 32)] = true;
    return bytes;
}();

/// The printable ASCII that stands in a string as it is, unescaped.
constexpr auto plainBytes = [] {
    std::array<bool, 256> bytes{};
    for (int c = ' '; c <= '~'; ++c) bytes[c] = c != '"' && c != '\\';
    return bytes;
}();

/// Whether a whole number prints back as it stands: no sign on zero, no leading zero, and within the 64 bits that
/// the library keeps it in. Longer ones become floating point.
bool IsNormalWholeNumber(std::string_view token) {
    // Most are small and positive.
    if (token.size() == 1) return token[0] >= '0' && token[0] <= '9';
    const bool isNegative = token.starts_with('-');
    const std::string_view digits = token.substr(isNegative ? 1 : 0);
    if (digits.empty() || (digits[0] == '0' && (isNegative || digits.size() > 1))) return false;
    const char* end = token.data() + token.size();
    std::int64_t negative = 0;
    std::uint64_t positive = 0;
    const std::from_chars_result read =
        isNegative ? std::from_chars(token.data(), end, negative) : std::from_chars(token.data(), end, positive);
    return read.ec == std::errc() && read.ptr == end;
}

/// Whether a number with a fraction or an exponent is just what the library prints for the value it reads: the
/// shortest digits that read back the same, in its own layout. Its own printer decides.
bool IsNormalFraction(std::string_view token) {
    double value = 0;
    const char* end = token.data() + token.size();
    const std::from_chars_result read = std::from_chars(token.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return false;
    std::array<char, 64> printed;
    const char* printedEnd = nlohmann::detail::to_chars(printed.data(), printed.data() + printed.size(), value);
    return std::string_view(printed.data(), printedEnd) == token;
}

/// The byte after a backslash and what follows it, as the library writes them: the short escapes, and \u00xx in
/// small letters for the other control characters. Anything else it writes otherwise.
std::size_t NormalEscapeLength(std::string_view rest) {
    if (rest.empty()) return 0;
    if (std::string_view(R"("\bfnrt)").find(rest[0]) != std::string_view::npos) return 1;
    if (rest.size() < 5 || !rest.starts_with("u00") || (rest[3] != '0' && rest[3] != '1')) return 0;
    const char last = rest[4];
    const bool isHex = (last >= '0' && last <= '9') || (last >= 'a' && last <= 'f');
    const int code = (rest[3] - '0') * 16 + (last <= '9' ? last - '0' : last - 'a' + 10);
    return isHex && code != '\b' && code != '\t' && code != '\n' && code != '\f' && code != '\r' ? 5 : 0;
}

/// The length of the well-formed UTF-8 sequence at the start of `rest`, or 0: no overlong forms, no surrogates,
/// nothing past U+10FFFF.
std::size_t Utf8Length(std::string_view rest) {
    const auto byte = [&](std::size_t i) { return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u; };
    const auto isTail = [&](std::size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xBF; };
    const unsigned first = byte(0), second = byte(1);
    if (first >= 0xC2 && first <= 0xDF) return isTail(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const bool isSecondGood = first == 0xE0 ? second >= 0xA0 : first == 0xED ? second <= 0x9F : true;
        return isSecondGood && isTail(1) && isTail(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const bool isSecondGood = first == 0xF0 ? second >= 0x90 : first == 0xF4 ? second <= 0x8F : true;
        return isSecondGood && isTail(1) && isTail(2) && isTail(3) ? 4 : 0;
    }
    return 0;
}

/// Each `Skip` moves past one thing, and is false if that is not what stands there in normal form.
class NormalScanner {
public:
    explicit NormalScanner(std::string_view text) : at(text.data()), end(at + text.size()) {}

    bool IsAtEnd() const { return at == end; }

    bool SkipObject(std::size_t depth, ChildTexts* children = nullptr) {
        if (depth >= maxDepth || !Skip('{')) return false;
        std::string_view previous;
        do {
            const std::string_view key = TakeKey();
            // With a key "0" it may have to become an array.
            if (!IsAfter(key, previous) || key == "0" || !Skip(':')) return false;
            const char* value = at;
            if (!SkipValue(depth + 1)) return false;
            if (children) children->emplace(key, Since(value));
            previous = key;
        } while (Skip(','));
        return Skip('}');
    }

private:
    bool SkipValue(std::size_t depth) {
        if (IsAtEnd()) return false;
        if (*at == '{') return SkipObject(depth);
        if (*at == '[') return SkipArray(depth);
        return *at == '"' ? SkipString() : SkipLiteral();
    }

    bool SkipArray(std::size_t depth) {
        if (depth >= maxDepth || !Skip('[')) return false;
        do {
            if (!SkipValue(depth + 1)) return false;
        } while (Skip(','));
        return Skip(']');
    }

    /// Empty unless it is a good key in plain ASCII.
    std::string_view TakeKey() {
        if (!Skip('"')) return {};
        const char* start = at;
        SkipPlain<true>();
        const std::string_view key = Since(start);
        return Skip('"') && key.size() <= maxKeyBytes ? key : std::string_view();
    }

    /// In one pass, with no copy: a string prints back unchanged when its text is well-formed UTF-8 and every
    /// escape is one that the library would write.
    bool SkipString() {
        ++at;
        SkipPlain<false>();
        while (!IsAtEnd() && *at != '"') {
            const std::size_t length = *at == '\\' ? EscapeLength() : Utf8Length(Since(at, end));
            if (length == 0) return false;
            at += length;
            SkipPlain<false>();
        }
        return Skip('"');
    }

    bool SkipLiteral() {
        const char* start = at;
        SkipWhile([](char c) { return literalBytes[static_cast<unsigned char>(c)]; });
        const std::string_view token = Since(start);
        return token == "true" || token == "false" || IsNormalWholeNumber(token) || IsNormalFraction(token);
    }

    bool Skip(char expected) {
        if (IsAtEnd() || *at != expected) return false;
        ++at;
        return true;
    }

    /// Eight bytes at a time while none of them needs a closer look. A key has no "/" either.
    template <bool isKey>
    void SkipPlain() {
        constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
        const auto hasBelow = [](std::uint64_t word, std::uint64_t byte) {
            return (word - ones * byte) & ~word & highs;
        };
        const auto hasByte = [&](std::uint64_t word, std::uint64_t byte) { return hasBelow(word ^ (ones * byte), 1); };
        for (std::uint64_t word = 0; end - at >= 8; at += 8) {
            std::memcpy(&word, at, sizeof word);
            const std::uint64_t slash = isKey ? hasByte(word, '/') : 0;
            if ((word & highs) | hasBelow(word, ' ') | hasByte(word, '"') | hasByte(word, '\\') | hasByte(word, 0x7F) |
                slash) {
                break;
            }
        }
        SkipWhile([](char c) { return IsPlain(c) && (!isKey || c != '/'); });
    }

    /// The order of keys, byte by byte, without a call for the few bytes of most.
    static bool IsAfter(std::string_view key, std::string_view previous) {
        const std::size_t common = std::min(key.size(), previous.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (key[i] != previous[i])
                return static_cast<unsigned char>(key[i]) > static_cast<unsigned char>(previous[i]);
        }
        return key.size() > previous.size();
    }

    void SkipWhile(auto holds) {
        while (!IsAtEnd() && holds(*at)) ++at;
    }

    /// Of the backslash at `at` and what belongs to it; 0 when the library would write it otherwise.
    std::size_t EscapeLength() const {
        const std::size_t length = NormalEscapeLength(Since(at + 1, end));
        return length == 0 ? 0 : length + 1;
    }

    static bool IsPlain(char c) { return plainBytes[static_cast<unsigned char>(c)]; }
    std::string_view Since(const char* start) const { return {start, at}; }
    static std::string_view Since(const char* start, const char* stop) { return {start, stop}; }

    const char* at;
    const char* end;
};

}  // namespace

std::optional<ChildTexts> SplitNormalObject(std::string_view text, std::size_t depth) {
    NormalScanner scanner(text);
    ChildTexts children;
    if (!scanner.SkipObject(depth, &children) || !scanner.IsAtEnd()) return {};
    return children;
}

}  // namespace gw::server
