#pragma once

#include <string>
#include <vector>

#include "server/storage/sql.hpp"

namespace gw::server {

/// The last 50 messages of each chat room.
class ChatStore {
public:
    explicit ChatStore(Sql& sql);

    /// Call inside a transaction.
    void Append(const std::string& room, const std::string& message);

    /// Oldest first.
    std::vector<std::string> History(const std::string& room);

private:
    Sql& sql;
};

}  // namespace gw::server
