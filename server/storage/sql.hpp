#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace gw::server {

/// The disk is full or failing, or the file is damaged.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no sound database, so trying again will not help.
class DamagedStorage : public StorageError {
public:
    using StorageError::StorageError;
};

/// The result of a statement, one row at a time.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    /// Moves to the next row; false when there is none.
    bool Next();
    /// Empty for NULL.
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    friend class Sql;
    void Bind(std::string_view text);
    void Bind(std::int64_t number);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    int boundCount = 0;
};

enum class Durability { Full, None };

/// When the log is copied into the database file: inside the commit that fills it, or by a thread of its own, so
/// that a busy server's commits never wait for the copying.
enum class Checkpoints { WithCommits, Apart };

class Checkpointer;

/// An SQLite file in WAL mode that only its owner can read, for one thread at a time. Failures throw `StorageError`.
class Sql {
public:
    Sql(const std::filesystem::path& file, Durability durability, Checkpoints checkpoints = Checkpoints::WithCommits);
    Sql(Sql&&) noexcept;
    ~Sql();

    /// `text` must be a literal: it is compiled once and found again by its address.
    template <class... Arguments>
    Rows Query(const char* text, const Arguments&... arguments) {
        Rows rows(Prepare(text));
        (rows.Bind(arguments), ...);
        return rows;
    }

    template <class... Arguments>
    void Run(const char* text, const Arguments&... arguments) {
        Query(text, arguments...).Next();
    }

    /// The first column of the first row, or 0 when there is no row.
    template <class... Arguments>
    std::int64_t Integer(const char* text, const Arguments&... arguments) {
        Rows rows = Query(text, arguments...);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    /// Commits all that `body` writes, or nothing if anything throws.
    void Transact(const std::function<void()>& body);

private:
    sqlite3_stmt* Prepare(const char* text);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
    /// Ends before the connection closes, which then copies what is left.
    std::unique_ptr<Checkpointer> checkpointer;
};

}  // namespace gw::server
