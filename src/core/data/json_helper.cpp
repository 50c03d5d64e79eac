/*
 * Loads and stores whole .json files, passing any failure to Require with the file's name, and
 * indents JSON text. The formatter walks the characters without parsing them, so it neither
 * validates its input nor removes whitespace already there.
 */
#include "core/data/json_helper.hpp"

#include <optional>
#include <utility>

#include "platform/device/files.hpp"

namespace gw::JsonHelper {
namespace {

constexpr std::string_view indentString = "    ";

std::string FileName(const std::filesystem::path& path) {
    // Appended instead of replacing an extension, so "a1.0.0" becomes "a1.0.0.json" and keeps its
    // last part.
    return path.string() + ".json";
}

void BreakLine(std::string& text, int level) {
    text += '\n';
    for (int i = 0; i < level; ++i) text += indentString;
}

}  // namespace

std::string ReadText(const std::filesystem::path& path) {
    std::optional<std::string> text = device::ReadFile(FileName(path));
    Require(text.has_value(), "cannot read " + FileName(path));
    return std::move(*text);
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    const std::error_code error = device::WriteFileAtomically(FileName(path), text);
    Require(!error, "cannot write " + FileName(path) + ": " + error.message());
}

std::string FormatJson(std::string_view json) {
    std::string text;
    int level = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    for (const char c : json) {
        if (c == '"' && !isEscaped) isQuoted = !isQuoted;
        // A backslash that is itself escaped escapes nothing, so the quote after a double
        // backslash still ends the string.
        isEscaped = c == '\\' && !isEscaped;

        // The level drops before the break, which lines the closing bracket up with the line that
        // opened it.
        if (!isQuoted && (c == '}' || c == ']')) BreakLine(text, --level);
        text += c;
        // Brackets, commas and colons inside a string are copied unchanged.
        if (isQuoted) continue;
        if (c == '{' || c == '[') BreakLine(text, ++level);
        if (c == ',') BreakLine(text, level);
        if (c == ':') text += ' ';
    }
    return text;
}

}  // namespace gw::JsonHelper
