/*
 * Opens the one database that the tree, accounts and chat share, and gives the operator text
 * access to the tree.
 */
#include "server/storage/store.hpp"

#include <utility>

#include <nlohmann/json.hpp>

namespace gw::server {
namespace {

std::filesystem::path PrepareFolder(const std::filesystem::path& dataFolder) {
    // True only for a folder made just now; an existing one keeps its permissions.
    if (std::filesystem::create_directories(dataFolder)) {
        std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    }
    return Store::FileIn(dataFolder);
}

}  // namespace

// `sql` must stay declared first, since the other members are built from it.
Store::Store(const std::filesystem::path& dataFolder, Durability durability, Checkpoints checkpoints)
    : sql(PrepareFolder(dataFolder), durability, checkpoints), tree(sql), accounts(sql), chat(sql) {}

std::filesystem::path Store::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "services.db";
}

std::string Store::Get(std::string_view path) {
    return tree.Read(ParsePath(path));
}

void Store::Set(std::string_view path, std::string_view json) {
    sql.Transact([&] { tree.Write(ParsePath(path), ParseJson(json)); });
}

bool Store::WasChangedElsewhere() {
    // Moves when another connection commits, not for writes through this one.
    const std::int64_t version = sql.Integer("PRAGMA data_version");
    return std::exchange(dataVersion, version) != version;
}

}  // namespace gw::server
