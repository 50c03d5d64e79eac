#pragma once

#include <atomic>

#include "server/service/client.hpp"
#include "server/service/service_options.hpp"
#include "server/service/write_queue.hpp"
#include "server/storage/account_store.hpp"

namespace gw::server {

/// Serves signing in, linking and signing out.
class AccountService {
public:
    /// `onUserChange` is called whenever a client stops being who it was.
    AccountService(const ServiceOptions& options, AccountStore& accounts, WriteQueue& writes, Post post,
                   std::function<void(Client&)> onUserChange);
    ~AccountService();

    void SignInAsGuest(const Request& request);
    void SignIn(const Request& request);
    void Resume(const Request& request);
    void Link(const Request& request);
    void SignOut(const Request& request);

private:
    void CountGuess(const Request& request, std::string name);
    void Hash(std::function<void()> job);
    /// Runs inside the transaction that issues the token.
    using GetAccount = std::function<Account(AccountStore&)>;

    void IssueToken(std::shared_ptr<Client> client, Answer answer, GetAccount getAccount);
    void Become(Client& client, const std::string& userId);

    const ServiceOptions& options;
    AccountStore& accounts;
    WriteQueue& writes;
    Post post;
    std::function<void(Client&)> onUserChange;
    RateLimiter guessesByName;
    RateLimiter guessesByAddress;
    RateLimiter guestsByAddress;
    std::atomic<bool> isStopping = false;
    Worker hasher;
};

}  // namespace gw::server
