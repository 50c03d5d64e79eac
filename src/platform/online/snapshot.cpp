/*
 * Gives read-only access to a JSON tree that snapshots share. A child points into the tree of its
 * parent, and a snapshot without a node behaves like one that holds null.
 */
#include "platform/online/snapshot.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/storage/tree.hpp"

namespace gw::online {

Snapshot::Snapshot(nlohmann::json value) : node(std::make_shared<const nlohmann::json>(std::move(value))) {}

bool Snapshot::Exists() const {
    return !Json().is_null();
}

std::string Snapshot::Text() const {
    if (!Exists()) return {};
    if (node->is_string()) return node->get<std::string>();
    // A decimal that happens to be whole reads as "3", so that it also parses as a whole number.
    if (node->is_number_float()) return fmt::format("{}", node->get<double>());
    return server::ToText(*node);
}

Snapshot Snapshot::Child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Snapshot child;
    // Shares ownership of the whole tree but points at the child: nothing is copied, and the child
    // stays valid after its parent snapshot is gone.
    if (const nlohmann::json* found = server::FindChild(Json(), path.substr(0, slash))) child.node = {node, found};
    // For "a/b" the first step finds "a" and the call repeats with "b".
    return slash == path.npos ? child : child.Child(path.substr(slash + 1));
}

Snapshot Snapshot::Child(std::size_t index) const {
    return Child(std::to_string(index));
}

std::size_t Snapshot::ChildCount() const {
    return Json().is_structured() ? node->size() : 0;
}

const nlohmann::json& Snapshot::Json() const {
    // A lasting null, so that an empty snapshot can return a reference too.
    static const nlohmann::json missing;
    return node ? *node : missing;
}

}  // namespace gw::online
