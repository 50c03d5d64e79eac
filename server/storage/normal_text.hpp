#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace gw::server {

/// The text of each of an object's children, by key.
using ChildTexts = std::map<std::string_view, std::string_view>;

/// Recognises, without building a tree, the text of an object that `ParseJson`, `Normalize` at this depth and `ToText`
/// would give back unchanged. Nothing for every other text, and for a few rare ones of that kind.
std::optional<ChildTexts> SplitNormalObject(std::string_view text, std::size_t depth);

}  // namespace gw::server
