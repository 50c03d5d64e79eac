/*
 * Stores chat messages in one table for all rooms, numbered by a rising serial that gives their
 * order. Each append also trims, first its own room and then the whole table.
 */
#include "server/storage/chat_store.hpp"

namespace gw::server {
namespace {

constexpr std::int64_t historyLength = 50;

/// Players can make any number of rooms, so a message also goes once this many have followed it anywhere.
constexpr std::int64_t messagesKeptInAll = 500'000;

}  // namespace

ChatStore::ChatStore(Sql& sql) : sql(sql) {
    sql.Run("CREATE TABLE IF NOT EXISTS chat (serial INTEGER PRIMARY KEY, room TEXT NOT NULL, message TEXT NOT NULL)");
    sql.Run("CREATE INDEX IF NOT EXISTS chatByRoom ON chat (room)");
}

void ChatStore::Append(const std::string& room, const std::string& message) {
    sql.Run("INSERT INTO chat (room, message) VALUES (?, ?)", room, message);
    // The 51st message in a room pushes out its oldest.
    sql.Run(
        "DELETE FROM chat WHERE serial IN (SELECT serial FROM chat WHERE room = ? ORDER BY serial DESC LIMIT -1 OFFSET "
        "?)",
        room, historyLength);
    // Relies on the insert above, whose serial this is: after serial 500,001, serial 1 goes,
    // whatever its room.
    sql.Run("DELETE FROM chat WHERE serial <= last_insert_rowid() - ?", messagesKeptInAll);
}

std::vector<std::string> ChatStore::History(const std::string& room) {
    std::vector<std::string> messages;
    Rows rows = sql.Query("SELECT message FROM chat WHERE room = ? ORDER BY serial", room);
    while (rows.Next()) messages.push_back(rows.Text(0));
    return messages;
}

}  // namespace gw::server
