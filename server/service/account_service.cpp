/*
 * Signs clients in as guests, by password or by token, puts a name and password on an account, and
 * signs clients out. Handlers start on the serving thread. Password hashing goes to `hasher`,
 * whose jobs post their result back, and account changes go through the write queue, whose second
 * callback answers the request. What a handler needs later is copied into the callbacks, because
 * the request is gone by then. The client's user changes through `Become`, which also reports the
 * change.
 */
#include "server/service/account_service.hpp"

#include <nlohmann/json.hpp>

#include "server/storage/secrets.hpp"

namespace gw::server {
namespace {

/// More than this could not be answered before the clients give up.
constexpr std::size_t maxWaitingHashes = 32;

// Lengths are counted in bytes, not characters. The parameter is an unsigned char because bytes of
// 0x80 and above, as in UTF-8 names, could otherwise be negative and be taken for control
// characters.
bool IsWellFormed(std::string_view name, std::string_view password) {
    using namespace online;
    return name.size() >= minAccountNameBytes && name.size() <= maxAccountNameBytes &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; }) && password.size() >= minPasswordBytes &&
           password.size() <= maxPasswordBytes;
}

Json Describe(const Account& account) {
    return {{"userId", account.id}, {"isAnonymous", account.passwordHash.empty()}};
}

}  // namespace

AccountService::AccountService(const ServiceOptions& options, AccountStore& accounts, WriteQueue& writes, Post post,
                               std::function<void(Client&)> onUserChange)
    : options(options),
      accounts(accounts),
      writes(writes),
      post(std::move(post)),
      onUserChange(std::move(onUserChange)),
      guessesByName(options.limits.guessesPerName),
      guessesByAddress(options.limits.guessesPerAddress),
      guestsByAddress(options.limits.guestsPerAddress) {}

// Members are destroyed in reverse order, so `hasher`, declared last, goes first, while the flag
// its jobs read still exists.
AccountService::~AccountService() {
    isStopping = true;
}

void AccountService::SignInAsGuest(const Request& request) {
    const std::string& address = request.client->address;
    Require(address.empty() || guestsByAddress.Take(address, options.clock()), Status::RateLimited);
    IssueToken(request.client, request.answer,
               [idSeed = options.idSeed](AccountStore& accounts) { return accounts.CreateGuest(idSeed); });
}

// A malformed name or password gets the same status as an unknown name and uses up no guess. An
// unknown name does use one, since the guess is counted before the lookup.
void AccountService::SignIn(const Request& request) {
    const std::string& name = request.Text("name");
    const std::string& password = request.Text("password");
    Require(IsWellFormed(name, password), Status::WrongCredential);
    CountGuess(request, name);
    const std::optional<Account> account = accounts.FindByName(name);
    Require(account.has_value(), Status::WrongCredential);
    Hash([this, account = *account, password, client = request.client, answer = request.answer] {
        // `isRight` is computed while this lambda is being built, so the slow check runs in the
        // hashing job and just the body runs on the serving thread.
        post([=, this, isRight = VerifyPassword(account.passwordHash, password)] {
            if (!isRight) return answer(Status::WrongCredential, {});
            IssueToken(client, answer, [account](AccountStore&) { return account; });
        });
    });
}

// Issues no new token and writes nothing; the client goes on with the token it sent.
void AccountService::Resume(const Request& request) {
    const std::optional<Account> account = accounts.FindByToken(request.Text("token"));
    Require(account.has_value(), Status::Denied);
    Become(*request.client, account->id);
    request.Succeed(ToText(Describe(*account)));
}

void AccountService::Link(const Request& request) {
    const std::string& userId = request.UserId();
    const std::string& name = request.Text("name");
    const std::string& password = request.Text("password");
    Require(IsWellFormed(name, password), Status::Invalid);
    CountGuess(request, name);
    Hash([this, userId, name, password, answer = request.answer] {
        post([=, this, hash = HashPassword(password, options.quickAndUnsafe)] {
            // Answered before anything is written: an account stored with an empty hash would
            // count as anonymous in `Describe`.
            if (hash.empty()) return answer(Status::RateLimited, {});
            writes.Add([=](Store& store) { store.accounts.Link(userId, name, hash); },
                       [=](Status status) { answer(status, {}); });
        });
    });
}

void AccountService::SignOut(const Request& request) {
    const std::string& token = request.Text("token");
    // The client stops being the user at once, whatever becomes of the write that revokes the
    // token.
    Become(*request.client, "");
    writes.Add([token](Store& store) { store.accounts.RevokeToken(token); },
               [answer = request.answer](Status status) { answer(status, {}); });
}

// Takes the name by value to fold A-Z, so that "Bob" and "BOB" draw on one allowance. Other
// letters stay as they are.
void AccountService::CountGuess(const Request& request, std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    const Time now = options.clock();
    // The order matters, as the checks stop at the first failure: a full backlog uses up no
    // allowance, and an address that is over its rate does not use up the guesses for the name.
    Require(hasher.Backlog() < maxWaitingHashes && guessesByAddress.Take(request.client->address, now) &&
                guessesByName.Take(name, now),
            Status::RateLimited);
}

void AccountService::Hash(std::function<void()> job) {
    // The flag is read when the job's turn comes, so jobs still queued at shutdown are skipped.
    hasher.Run([this, job = std::move(job)] {
        if (!isStopping) job();
    });
}

void AccountService::IssueToken(std::shared_ptr<Client> client, Answer answer, GetAccount getAccount) {
    // Shared by both callbacks: the transaction fills it, and the second one reads it when the
    // status is `Ok`.
    const auto user = std::make_shared<Json>();
    writes.Add(
        [=](Store& store) {
            const Account account = getAccount(store.accounts);
            *user = Describe(account);
            (*user)["token"] = store.accounts.IssueToken(account.id);
        },
        [=, this](Status status) {
            if (status != Status::Ok) return answer(status, {});
            // Comes after the status check, so a failed write leaves the client who it was.
            Become(*client, user->at("userId"));
            answer(status, ToText(*user));
        });
}

void AccountService::Become(Client& client, const std::string& userId) {
    // Becoming the same user again reports nothing, so resuming as oneself does not end a chat.
    // The new id is already set when the callback runs.
    if (std::exchange(client.userId, userId) != userId) onUserChange(client);
}

}  // namespace gw::server
