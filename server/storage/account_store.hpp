#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/sql.hpp"

namespace gw::server {

struct Account {
    std::string id;
    std::string passwordHash;  ///< Empty for a guest.
};

/// Accounts and their sign-in tokens. Make changes inside a transaction.
class AccountStore {
public:
    explicit AccountStore(Sql& sql);

    Account CreateGuest(std::optional<std::uint64_t> idSeed);

    /// Refuses a name that is taken, and an account that is not a guest.
    void Link(const std::string& id, std::string_view name, const std::string& passwordHash);

    std::optional<Account> FindByName(std::string_view name);
    std::optional<Account> FindByToken(std::string_view token);

    /// Only its hash is kept, and only the account's newest few stay valid.
    std::string IssueToken(const std::string& id);
    void RevokeToken(std::string_view token);

private:
    Sql& sql;
};

}  // namespace gw::server
