/*
 * Keeps accounts and the hashes of their sign-in tokens in two SQL tables. An account starts as a
 * guest without a name, and linking gives it a name and password once. Tokens are stored and
 * looked up by hash, so the text that `IssueToken` returns cannot be read back later.
 */
#include "server/storage/account_store.hpp"

#include "server/storage/refusal.hpp"
#include "server/storage/secrets.hpp"

namespace gw::server {
namespace {

constexpr std::int64_t tokensPerAccount = 16;

// Queries passed here must select the id first and the password hash second.
std::optional<Account> FirstAccount(Rows rows) {
    if (!rows.Next()) return {};
    return Account{rows.Text(0), rows.Text(1)};
}

}  // namespace

AccountStore::AccountStore(Sql& sql) : sql(sql) {
    // UNIQUE lets any number of guests have a NULL name, while NOCASE makes "Ann" and "ANN" the
    // same name.
    sql.Run(
        "CREATE TABLE IF NOT EXISTS accounts "
        "(id TEXT NOT NULL UNIQUE, name TEXT UNIQUE COLLATE NOCASE, passwordHash TEXT)");
    sql.Run("CREATE TABLE IF NOT EXISTS tokens (hash TEXT NOT NULL UNIQUE, account TEXT NOT NULL)");
    sql.Run("CREATE INDEX IF NOT EXISTS tokensByAccount ON tokens (account)");
}

Account AccountStore::CreateGuest(std::optional<std::uint64_t> idSeed) {
    Account account{MakeUserId(idSeed, sql.Integer("SELECT max(rowid) FROM accounts"))};
    sql.Run("INSERT INTO accounts (id) VALUES (?)", account.id);
    return account;
}

void AccountStore::Link(const std::string& id, std::string_view name, const std::string& passwordHash) {
    // Checked before the name, so an account already linked is denied even when the new name is
    // free.
    Require(sql.Integer("SELECT name IS NULL FROM accounts WHERE id = ?", id) != 0, Status::Denied);
    Require(!FindByName(name), Status::NameTaken);
    sql.Run("UPDATE accounts SET name = ?, passwordHash = ? WHERE id = ?", name, passwordHash, id);
}

std::optional<Account> AccountStore::FindByName(std::string_view name) {
    return FirstAccount(sql.Query("SELECT id, passwordHash FROM accounts WHERE name = ?", name));
}

std::optional<Account> AccountStore::FindByToken(std::string_view token) {
    return FirstAccount(sql.Query("SELECT id, passwordHash FROM tokens JOIN accounts ON account = id WHERE hash = ?",
                                  HashToken(token)));
}

std::string AccountStore::IssueToken(const std::string& id) {
    std::string token = MakeToken();
    sql.Run("INSERT INTO tokens VALUES (?, ?)", HashToken(token), id);
    // Runs after the insert, so the new token counts: with 17 stored, OFFSET skips the newest 16
    // and the oldest goes. LIMIT -1 means no limit.
    sql.Run(
        "DELETE FROM tokens WHERE rowid IN "
        "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        id, tokensPerAccount);
    return token;
}

void AccountStore::RevokeToken(std::string_view token) {
    sql.Run("DELETE FROM tokens WHERE hash = ?", HashToken(token));
}

}  // namespace gw::server
