#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "server/storage/account_store.hpp"
#include "server/storage/chat_store.hpp"
#include "server/storage/sql.hpp"
#include "server/storage/tree_store.hpp"

namespace gw::server {

/// Everything the services keep: one SQLite file in the data folder, which several processes may open at once.
class Store {
public:
    /// Makes the folder and the file if need be.
    explicit Store(const std::filesystem::path& dataFolder, Durability durability = Durability::Full,
                   Checkpoints checkpoints = Checkpoints::WithCommits);

    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    /// The operator's read and write, outside the access rules.
    std::string Get(std::string_view path);
    void Set(std::string_view path, std::string_view json);

    /// Whether another `Store` has written to the file since the last call.
    bool WasChangedElsewhere();

    Sql sql;
    TreeStore tree;
    AccountStore accounts;
    ChatStore chat;

private:
    std::int64_t dataVersion = 0;
};

}  // namespace gw::server
