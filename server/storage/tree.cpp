/*
 * Reads, edits and writes JSON values and keeps them in one normal form. Text comes in through
 * ParseJson, which checks the nesting before parsing. Assign edits a value in place, and Normalize
 * must follow, because an edit can leave nulls, empty containers or objects whose keys make them
 * arrays. Bad input ends in a Refusal with `Invalid`.
 */
#include "server/storage/tree.hpp"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "server/storage/refusal.hpp"

namespace gw::server {
namespace {

void CheckKey(std::string_view key) {
    // Unsigned, so that UTF-8 bytes above 127 do not compare as negative and count as control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/'; };
    Require(!key.empty() && key.size() <= maxKeyBytes && std::ranges::none_of(key, isForbidden), Status::Invalid);
}

void CheckNesting(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (const char *c = text.data(), *end = c + text.size(); c < end; ++c) {
        if (*c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (*c == '\\' && c + 1 < end) ++c;
        } else if (*c == '[' || *c == '{') {
            Require(++depth <= maxDepth, Status::Invalid);
        } else if (*c == ']' || *c == '}') {
            Require(depth-- > 0, Status::Invalid);
        }
    }
}

// [a, b] becomes {"0": a, "1": b}; a scalar is dropped for an empty object.
void TurnIntoObject(Json& node) {
    if (node.is_object()) return;
    Json object = Json::object();
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) object[std::to_string(i)] = std::move(node[i]);
    }
    node = std::move(object);
}

void TurnIntoArrayIfDense(Json& node) {
    auto& children = node.get_ref<Json::object_t&>();
    const std::size_t count = children.size();
    for (const auto& child : children) {
        // Keys are unique, so `count` indexes that are all below `count` must be 0 to count - 1.
        // With "0" and "2", 2 is not below 2 and the object stays.
        if (ParseIndex(child.first).value_or(count) >= count) return;
    }
    Json::array_t elements(count);
    // Placed by index, since the map sorts "10" before "2".
    for (auto& [key, child] : children) elements[*ParseIndex(key)] = std::move(child);
    node = std::move(elements);
}

}  // namespace

Path ParsePath(std::string_view text) {
    Path path;
    // A trailing "/" still leaves an empty last key to read, which is refused.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        CheckKey(path.emplace_back(text.substr(start, end - start)));
        Require(path.size() <= maxDepth, Status::Invalid);
        start = end + 1;
    }
    return path;
}

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw Refusal(Status::Invalid, "not valid JSON");
    return value;
}

std::string ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::size_t> ParseIndex(std::string_view key) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size() || (key.size() > 1 && key[0] == '0')) return {};
    return index;
}

const Json* FindChild(const Json& node, std::string_view key) {
    if (node.is_array()) {
        const auto index = ParseIndex(key);
        return index && *index < node.size() ? &node[*index] : nullptr;
    }
    const auto child = node.find(key);
    return child == node.end() ? nullptr : &*child;
}

const Json* Find(const Json& node, PathView path) {
    const Json* found = &node;
    for (const std::string& key : path) {
        if (found) found = FindChild(*found, key);
    }
    return found;
}

void Normalize(Json& value, std::size_t depth) {
    if (!value.is_structured()) return;
    Require(depth < maxDepth, Status::Invalid);
    bool hasGap = false;
    for (Json& child : value) {
        // Children go first: one that empties turns null and counts as a gap here, so {"a": {"b":
        // null}, "c": 1} ends as {"c": 1}.
        Normalize(child, depth + 1);
        hasGap |= child.is_null();
    }
    if (hasGap) {
        // Removing a null must not shift later elements: [1, null, 3] becomes {"0": 1, "2": 3}.
        TurnIntoObject(value);
        std::erase_if(value.get_ref<Json::object_t&>(), [](const auto& child) { return child.second.is_null(); });
    }
    if (value.empty()) {
        value = nullptr;
    } else if (value.is_object()) {
        for (const auto& child : value.get_ref<Json::object_t&>()) CheckKey(child.first);
        TurnIntoArrayIfDense(value);
    }
}

void Assign(Json& node, PathView path, Json value) {
    // Deleting what is not there must not build the nodes above it, or turn a scalar among them
    // into an object.
    if (value.is_null() && !Find(node, path)) return;
    Json* target = &node;
    for (const std::string& key : path) {
        TurnIntoObject(*target);
        target = &(*target)[key];
    }
    *target = std::move(value);
}

}  // namespace gw::server
