#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/online/protocol.hpp"

namespace gw::online {

class Connection;

struct User {
    std::string id;  ///< 20 letters and digits.
    bool isAnonymous = true;
};

/// The name and password of an account. Names ignore ASCII case; protocol.hpp has the allowed lengths.
struct Credential {
    std::string name;
    std::string password;
};

/// Signing in and out. The signed-in user is kept across runs, in a file that only its owner can read.
class Auth {
public:
    using Callback = std::function<void(Status)>;

    Auth(Connection& connection, std::filesystem::path file);

    /// Known from the start of the run. Dropped at first contact if the server no longer knows the sign-in.
    const std::optional<User>& CurrentUser() const { return user; }

    /// Makes a new guest account and signs in to it.
    void SignInAnonymously(Callback onDone);

    /// Signs in to the account that was linked to this credential. A failure leaves the current user as it was.
    void SignIn(const Credential& credential, Callback onDone);

    /// Gives the signed-in guest a credential and keeps the user id.
    void Link(const Credential& credential, Callback onDone);

    /// Takes effect at once, also without a connection.
    void SignOut();

private:
    void RequestSignIn(nlohmann::json request, Callback onDone);
    Status Accept(const nlohmann::json& answer);
    void Resume();
    void Load();
    bool Store() const;

    Connection& connection;
    std::filesystem::path file;
    std::optional<User> user;
    std::string token;
    int signOutCount = 0;
};

}  // namespace gw::online
