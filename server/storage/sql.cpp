#include "server/storage/sql.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace gw::server {
namespace {

/// How long a write waits for another process, such as the operator's, to finish its own.
constexpr int busyMilliseconds = 3000;

/// The size of log, in pages, at which SQLite would copy it by itself.
constexpr int pagesPerCheckpoint = 1000;

/// The log begins again only once all of it has been copied, which a thread that copies beside a steady stream of
/// commits may never achieve. Past this size the writer copies it, as SQLite would, and nothing grows without end.
constexpr int mostPagesInLog = 4 * pagesPerCheckpoint;

void Check(int result, sqlite3* database) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStorage(sqlite3_errmsg(database));
    if (result != SQLITE_OK) throw StorageError(sqlite3_errmsg(database));
}

const char* SynchronousPragma(Durability durability) {
    return durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF";
}

}  // namespace

/// A connection of its own that copies the log into the database file whenever a commit has made the log long.
/// The copying waits for no reader or writer, and none waits for it.
class Checkpointer {
public:
    Checkpointer(const std::filesystem::path& file, Durability durability, sqlite3* writer)
        : writer(writer), database(nullptr, sqlite3_close) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.reset(opened);
        Check(result, opened);
        Check(sqlite3_exec(opened, SynchronousPragma(durability), nullptr, nullptr, nullptr), opened);
        // Takes the place of the writer's own checkpoints.
        sqlite3_wal_hook(writer, &Checkpointer::OnCommit, this);
        thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "log copier");
            Loop();
        });
    }

    ~Checkpointer() {
        {
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        wake.notify_one();
        thread.join();
        sqlite3_wal_hook(writer, nullptr, nullptr);
    }

private:
    static int OnCommit(void* self, sqlite3* writer, const char* name, int pages) {
        Checkpointer& checkpointer = *static_cast<Checkpointer*>(self);
        if (pages >= mostPagesInLog) {
            // A copy that the thread has begun would turn this one away, and the log would grow on.
            const std::lock_guard copying(checkpointer.copyMutex);
            sqlite3_wal_checkpoint_v2(writer, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= pagesPerCheckpoint) {
            checkpointer.Request();
        }
        return SQLITE_OK;
    }

    void Request() {
        {
            const std::lock_guard lock(mutex);
            isDue = true;
        }
        wake.notify_one();
    }

    void Loop() {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return isDue || isStopping; });
                if (isStopping) return;
                isDue = false;
            }
            // A failure leaves the log as it was, and the next long log tries again.
            const std::lock_guard copying(copyMutex);
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }

    sqlite3* writer;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::mutex mutex;
    /// Held by whichever connection is copying the log.
    std::mutex copyMutex;
    std::condition_variable wake;
    bool isDue = false;
    bool isStopping = false;
    std::thread thread;
};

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

Sql::Sql(const std::filesystem::path& file, Durability durability, Checkpoints checkpoints)
    : database(nullptr, sqlite3_close) {
    // SQLite would let everyone read a new file. It gives its log the mode that the file has.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(opened);
    Check(result, opened);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    Run(SynchronousPragma(durability));
    Run("PRAGMA journal_mode = WAL");
    if (checkpoints == Checkpoints::Apart) checkpointer = std::make_unique<Checkpointer>(file, durability, opened);
}

Sql::Sql(Sql&&) noexcept = default;

Sql::~Sql() = default;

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
