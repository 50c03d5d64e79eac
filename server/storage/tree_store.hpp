#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/storage/sql.hpp"
#include "server/storage/tree.hpp"

namespace gw::server {

inline constexpr std::string_view usersKey = "Users";
inline constexpr std::string_view deviceKey = "lastDeviceID";

/// The JSON tree on disk. Each node two keys below the root, such as a player's record, is one row: a document.
class TreeStore {
public:
    explicit TreeStore(Sql& sql);

    /// The node as JSON text; "null" when it is missing.
    std::string Read(PathView path);

    /// Replaces a node. Call inside a transaction. Refuses the root, a plain value just below it, and a document
    /// that would be larger than `maxDocumentBytes`.
    void Write(PathView path, Json value, std::size_t maxDocumentBytes = std::string::npos);

    /// Writes a document that comes with the game, unless `Write` has changed it since.
    void WriteShipped(const std::string& root, const std::string& key, Json value);

    bool UserNameExists(std::string_view name);

    /// A running total of the stored text that was fetched: a measure of the work done.
    std::size_t BytesFetched() const { return bytesFetched; }

private:
    const Json& Parse(std::string body);
    Json Gather(PathView path);
    void WriteDocument(const std::string& root, const std::string& key, const Json& value, std::size_t maxBytes);

    Sql& sql;
    std::size_t bytesFetched = 0;
    /// The last document parsed. A profile's reads, and a record's listeners, come one after the other.
    std::string parsedBody;
    std::shared_ptr<const Json> parsed;
};

}  // namespace gw::server
