/*
 * Keeps the signed-in user and the token that proves it, in memory and in a file. The constructor
 * reads the file, and each new link then sends the token through `Resume` before any waiting call.
 * Both ways of signing in go through `RequestSignIn`, whose answer `Accept` takes over and stores.
 * Answers come in a later frame, so each handler first checks that the sign-in it was meant for
 * still stands.
 */
#include "platform/online/auth.hpp"

#include <algorithm>
#include <cctype>

#include "platform/device/files.hpp"
#include "platform/online/connection.hpp"
#include "platform/online/fields.hpp"

namespace gw::online {
namespace {

using Json = nlohmann::json;

std::optional<User> ReadUser(const Json& fields) {
    const std::string id = TextField(fields, "userId");
    // The parameter is an unsigned char because `isalnum` is undefined for negative values.
    if (id.empty() || !std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); })) return {};
    // Only an explicit false makes a full account; a missing field counts as a guest.
    return User{id, fields.value("isAnonymous", Json()) != false};
}

}  // namespace

Auth::Auth(Connection& connection, std::filesystem::path file) : connection(connection), file(std::move(file)) {
    Load();
    // An observer cannot be removed again, so this object must stay in place for as long as the
    // connection is used.
    connection.Observe({.onOpen = [this] { Resume(); }});
}

void Auth::SignInAnonymously(Callback onDone) {
    RequestSignIn({{"op", "guest"}}, std::move(onDone));
}

void Auth::SignIn(const Credential& credential, Callback onDone) {
    RequestSignIn({{"op", "signIn"}, {"name", credential.name}, {"password", credential.password}}, std::move(onDone));
}

void Auth::Link(const Credential& credential, Callback onDone) {
    connection.Call({{"op", "link"}, {"name", credential.name}, {"password", credential.password}},
                    [this, linkedToken = token, onDone = std::move(onDone)](Status status, Json&) {
                        // The player may have signed out or changed accounts since the call. The
                        // token then differs, and the new user must not be marked as linked.
                        if (status == Status::Ok && user && token == linkedToken) {
                            user->isAnonymous = false;
                            Store();  // If this fails, the next connection learns the same from the server.
                        }
                        if (onDone) onDone(status);
                    });
}

void Auth::SignOut() {
    // Makes `RequestSignIn` refuse any answer still on its way. A request made at count 2 finds 3
    // here and ends as `Denied`, so a late answer cannot sign the player in again.
    ++signOutCount;
    connection.Call({{"op", "signOut"}, {"token", std::exchange(token, {})}});
    user.reset();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void Auth::RequestSignIn(Json request, Callback onDone) {
    connection.Call(std::move(request), [this, signOutsBefore = signOutCount, onDone](Status status, Json& answer) {
        if (status == Status::Ok) status = signOutCount == signOutsBefore ? Accept(answer) : Status::Denied;
        if (onDone) onDone(status);
    });
}

Status Auth::Accept(const Json& answer) {
    user = ReadUser(answer);
    token = TextField(answer, "token");
    if (!user) return Status::Invalid;
    if (Store()) return Status::Ok;
    // A guest whose sign-in is not kept would play on and find the account gone at the next start.
    SignOut();
    return Status::StorageFailed;
}

void Auth::Resume() {
    if (!user) return;
    connection.Call({{"op", "resume"}, {"token", token}}, [this, resumedToken = token](Status status, Json& answer) {
        if (!user || token != resumedToken) return;
        // Other failures, such as `Unreachable`, keep the user, so that a lost link does not sign
        // anyone out.
        if (status == Status::Denied) user.reset();
        const std::optional<User> known = ReadUser(answer);
        // `exchange` returns the old flag, so the file is written only on a change: true here and
        // false from the server stores, equal values do not.
        if (user && known && std::exchange(user->isAnonymous, known->isAnonymous) != known->isAnonymous) Store();
    });
}

void Auth::Load() {
    const Json stored = Json::parse(device::ReadFile(file).value_or(""), nullptr, false);
    user = ReadUser(stored);
    token = TextField(stored, "token");
}

// Needs a user, which each caller checks first. A step runs only if those before it succeeded.
bool Auth::Store() const {
    namespace fs = std::filesystem;
    // The folder is closed first, so that the token is never readable by others, not even while it is written.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error) fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    const Json fields{{"userId", user->id}, {"isAnonymous", user->isAnonymous}, {"token", token}};
    if (!error) error = device::WriteFileAtomically(file, fields.dump());
    if (!error) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
    return !error;
}

}  // namespace gw::online
