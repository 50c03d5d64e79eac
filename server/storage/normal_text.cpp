#include "server/storage/normal_text.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "server/storage/tree.hpp"

namespace gw::server {
namespace {

/// Longer whole numbers may not fit 64 bits.
constexpr std::size_t maxPlainDigits = 18;

/// The library decides about all but the plainest values.
bool PrintsBackUnchanged(std::string_view token) {
    const Json value = Json::parse(token, nullptr, false);
    return value.is_primitive() && !value.is_null() && ToText(value) == token;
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
            if (key <= previous || key == "0" || !Skip(':')) return false;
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
        SkipWhile([](char c) { return IsPlain(c) && c != '/'; });
        const std::string_view key = Since(start);
        return Skip('"') && key.size() <= maxKeyBytes ? key : std::string_view();
    }

    bool SkipString() {
        const char* start = at++;
        SkipWhile(IsPlain);
        if (Skip('"')) return true;
        while (!IsAtEnd() && *at != '"') {
            if (*at++ == '\\' && !IsAtEnd()) ++at;
        }
        return Skip('"') && PrintsBackUnchanged(Since(start));
    }

    bool SkipLiteral() {
        const char* start = at;
        SkipWhile([](char c) { return c >= '0' && c <= '9'; });
        const std::size_t digits = Since(start).size();
        SkipWhile(
            [](char c) { return c == '+' || c == '-' || c == '.' || std::isalnum(static_cast<unsigned char>(c)); });
        const std::string_view token = Since(start);
        if (token.size() == digits && (digits == 1 || (digits > 1 && digits <= maxPlainDigits && *start != '0'))) {
            return true;
        }
        return token == "true" || token == "false" || token == "-1" || PrintsBackUnchanged(token);
    }

    bool Skip(char expected) {
        if (IsAtEnd() || *at != expected) return false;
        ++at;
        return true;
    }

    void SkipWhile(auto holds) {
        while (!IsAtEnd() && holds(*at)) ++at;
    }

    static bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }
    std::string_view Since(const char* start) const { return {start, at}; }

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
