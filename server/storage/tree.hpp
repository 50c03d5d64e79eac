#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The rules of the JSON tree. In its normal form it holds no null and no empty container, and a node is an array
// exactly when its keys are "0" to "n".
namespace gw::server {

using Json = nlohmann::json;
using Path = std::vector<std::string>;
using PathView = std::span<const std::string>;

inline constexpr std::size_t maxDepth = 24;
inline constexpr std::size_t maxKeyBytes = 128;

/// Splits at "/". The empty text is the root. Refuses empty, long or unprintable keys, and too many of them.
Path ParsePath(std::string_view text);

/// Refuses malformed text, and looks at the nesting before it builds anything.
Json ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 become U+FFFD.
std::string ToText(const Json& value);

/// The number that a key such as "12" stands for. "012" and "+1" are not numbers.
std::optional<std::size_t> ParseIndex(std::string_view key);

/// Null when there is no such node.
const Json* FindChild(const Json& node, std::string_view key);
const Json* Find(const Json& node, PathView path);

/// Brings a value that will stand `depth` keys below the root into normal form. Refuses bad keys and deep nesting.
void Normalize(Json& value, std::size_t depth);

/// Replaces the node at a path, making the nodes above it. Call `Normalize` afterwards.
void Assign(Json& node, PathView path, Json value);

}  // namespace gw::server
