/*
 * Moves values between an nlohmann JSON tree and plain C++ types. A JsonReader is a pointer into
 * the tree plus the path that led there. Each step to a child lengthens the path, and an absent
 * child becomes a null pointer that fails only when a value is read from it. Number reads go
 * through NumberValue and bool reads through the string read, and both end in Value, which refuses
 * absent nodes and containers. A JsonWriter fills a referenced node in place. Neither class owns
 * the tree, so the tree must outlive them.
 */
#include "core/data/json_node.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/record.hpp"

namespace gw {
namespace {

// Accepts the text only if all of it is a number: "1.5" gives 1.5, while "1.5s", " 1" and "" give
// nothing. from_chars ignores the locale, so the decimal mark is a point everywhere.
std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// NaN fails the first comparison and the bounds keep infinities out, so a value that passes can be
// cast to int with a defined result.
bool IsWholeInt(double value) {
    return value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& root) : JsonReader(&root, "") {}

// A JSON null counts as an absent node, so it reads as "missing", or as an empty list.
JsonReader::JsonReader(const nlohmann::json* node, std::string path)
    : node(node && !node->is_null() ? node : nullptr), path(std::move(path)) {}

void JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& read) {
    // With exceptions off, bad text yields a discarded value, which the next line turns into a
    // DataError. The tree dies on return, so `read` must not keep any reader.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    Require(!root.is_discarded(), "not valid JSON");
    read(JsonReader(root));
}

JsonReader JsonReader::operator[](std::string_view key) const {
    const nlohmann::json* child = nullptr;
    if (node) {
        if (!node->is_object()) Fail("not an object");
        if (const auto found = node->find(key); found != node->end()) child = &*found;
    }
    return {child, fmt::format("{}/{}", path, key)};
}

JsonReader JsonReader::Element(std::size_t index) const {
    // Covers lists stored as objects, where index 2 is looked up as the key "2". An absent node
    // also goes this way and gives an absent child.
    if (!node || !node->is_array()) return (*this)[std::to_string(index)];
    return {index < node->size() ? &(*node)[index] : nullptr, fmt::format("{}/{}", path, index)};
}

std::size_t JsonReader::ChildCount() const {
    if (!node) return 0;
    if (!node->is_structured()) Fail("not a list");
    return node->size();
}

std::vector<JsonReader> JsonReader::Children() const {
    std::vector<JsonReader> children;
    // Siblings share the same path prefix, so sorting by path length puts "2" before "10", and the
    // stable sort keeps text order among keys of equal length.
    if (!node || !node->is_structured()) return children;
    for (const auto& child : node->items())
        children.push_back({&child.value(), fmt::format("{}/{}", path, child.key())});
    // An object holds its keys in text order, in which "10" comes before "2".
    std::ranges::stable_sort(children, {}, [](const JsonReader& child) { return child.path.size(); });
    return children;
}

void JsonReader::Read(int& value) const {
    const double number = NumberValue();
    if (!IsWholeInt(number)) Fail("not a whole number");
    value = static_cast<int>(number);
}

void JsonReader::Read(float& value) const {
    const double number = NumberValue();
    // The negated comparison also refuses NaN, which a plain "greater than" would let through.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("out of range");
    value = static_cast<float>(number);
}

// Compares as text, so true, "true" and "TRUE" are alike, while 1 is refused.
void JsonReader::Read(bool& value) const {
    std::string text;
    Read(text);
    value = EqualsIgnoringCase(text, "true");
    if (!value && !EqualsIgnoringCase(text, "false")) Fail("neither true nor false");
}

void JsonReader::Read(std::string& value) const {
    value = Value().is_string() ? Value().get<std::string>() : Value().dump();
}

void JsonReader::Fail(std::string_view complaint) const {
    throw DataError(fmt::format("{}: {}", path.empty() ? "/" : path, complaint));
}

const nlohmann::json& JsonReader::Value() const {
    if (!node) Fail("missing");
    if (node->is_structured()) Fail("not a value");
    return *node;
}

double JsonReader::NumberValue() const {
    const nlohmann::json& value = Value();
    if (value.is_number()) return value.get<double>();
    const auto parsed = value.is_string() ? ParseDecimal(value.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) Fail("not a number");
    return *parsed;
}

std::string JsonWriter::Print(const std::function<void(JsonWriter)>& write) {
    nlohmann::json root;
    write(JsonWriter(root));
    // A stray byte in a name must not cost the player a save.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonWriter JsonWriter::operator[](std::string_view key) {
    return JsonWriter(node[std::string(key)]);
}

void JsonWriter::BeginList() {
    // Makes a list without elements print as [] instead of null.
    node = nlohmann::json::array();
}

JsonWriter JsonWriter::Append() {
    // Growing the array may move its elements, which leaves references to earlier children
    // dangling.
    return JsonWriter(node.emplace_back());
}

void JsonWriter::Write(int value) {
    node = value;
}

void JsonWriter::Write(float value) {
    if (IsWholeInt(value)) return Write(static_cast<int>(value));
    // Through the float's shortest text, or 0.1 would be stored as 0.10000000149011612.
    node = ParseDecimal(fmt::to_string(value)).value_or(value);
}

void JsonWriter::Write(bool value) {
    node = value;
}

void JsonWriter::Write(const std::string& value) {
    node = value;
}

}  // namespace gw
