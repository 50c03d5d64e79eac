#include "server/storage/sql.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

namespace gw::server {
namespace {

/// How long a write waits for another process, such as the operator's, to finish its own.
constexpr int busyMilliseconds = 3000;

void Check(int result, sqlite3* database) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStorage(sqlite3_errmsg(database));
    if (result != SQLITE_OK) throw StorageError(sqlite3_errmsg(database));
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

void Rows::Bind(std::string_view text) {
    Check(sqlite3_bind_text64(statement.get(), ++boundCount, text.empty() ? "" : text.data(), text.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement.get()));
}

void Rows::Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement.get(), ++boundCount, number), sqlite3_db_handle(statement.get()));
}

Sql::Sql(const std::filesystem::path& file, Durability durability) : database(nullptr, sqlite3_close) {
    // SQLite would let everyone read a new file. It gives its log the mode that the file has.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(opened);
    Check(result, opened);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    Run(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
}

void Sql::Transact(const std::function<void()>& body) {
    Run("BEGIN IMMEDIATE");
    try {
        body();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly when the error has already ended the transaction.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Sql::Prepare(const char* text) {
    if (const auto known = statements.find(text); known != statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(database.get(), text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), database.get());
    statements.try_emplace(text, statement, sqlite3_finalize);
    return statement;
}

}  // namespace gw::server
