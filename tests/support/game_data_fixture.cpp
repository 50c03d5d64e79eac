/*
 * Converts a JSON tree recursively, children before their parent.
 */
#include "support/game_data_fixture.hpp"

#include <nlohmann/json.hpp>

namespace gw {

nlohmann::json AsDatabaseText(const nlohmann::json& tree) {
    if (tree.is_boolean()) return tree.get<bool>() ? "True" : "FALSE";
    if (tree.is_number()) return tree.dump();
    if (!tree.is_structured()) return tree;
    nlohmann::json node;
    for (const auto& child : tree.items()) {
        // A container without remaining children returns null and so drops out of its parent; [1,
        // []] becomes {"0": "1"}.
        if (auto value = AsDatabaseText(child.value()); !value.is_null()) node[child.key()] = std::move(value);
    }
    return node;
}

}  // namespace gw
