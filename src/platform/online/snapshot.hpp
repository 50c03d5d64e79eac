#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace gw::online {

/// One database node as it was when read. Immutable and cheap to copy; children share the same tree.
class Snapshot {
public:
    /// A node that does not exist.
    Snapshot() = default;
    explicit Snapshot(nlohmann::json value);

    bool Exists() const;

    /// A text as it is, a number in decimal, a flag as "true" or "false", a subtree as JSON; empty when missing.
    std::string Text() const;

    /// The node at a key, or at a path of keys joined by "/". The elements of a list are "0", "1", ...
    Snapshot Child(std::string_view path) const;
    Snapshot Child(std::size_t index) const;
    std::size_t ChildCount() const;

    /// Null when missing. Children "0" to "n" without a gap form an array. Lives as long as this snapshot.
    const nlohmann::json& Json() const;

private:
    std::shared_ptr<const nlohmann::json> node;
};

}  // namespace gw::online
