#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/online/services.hpp"

namespace gw::online {

inline void PrintTo(Status status, std::ostream* out) {
    *out << Describe(status);
}

/// A small seed in place of the game's.
inline const std::filesystem::path testAssets = "tests/server/data";

/// The real clients on virtual time, with calls that run frames until they are answered.
class OnlinePlayer {
public:
    explicit OnlinePlayer(const ServicesOptions& options) : services(options) {}

    void Frame() {
        services.Settle();
        services.Poll(now += 1.0 / 60);
    }

    void Run(double seconds) {
        for (const double end = now + seconds; now < end;) Frame();
    }

    /// Takes in what others have done, chat messages included.
    void CatchUp() {
        services.CatchUp();
        Frame();
        Frame();
    }

    /// Starts a call with a callback of ours, and returns the status it ends with.
    template <class Start>
    Status Await(Start start) {
        std::optional<Status> result;
        start([&](Status status) { result = status; });
        for (const double end = now + 11; !result; Frame()) {
            if (now > end) throw std::runtime_error("a call never ended");
        }
        return *result;
    }

    /// Returns the new user id.
    std::string SignInAsGuest() {
        Await([&](auto done) { services.auth.SignInAnonymously(done); });
        return services.auth.CurrentUser().value().id;
    }

    Status SignIn(const Credential& credential) {
        return Await([&](auto done) { services.auth.SignIn(credential, done); });
    }

    Status Link(const Credential& credential) {
        return Await([&](auto done) { services.auth.Link(credential, done); });
    }

    Status Write(const std::string& path, const std::string& json) {
        return Await([&](auto done) { services.database.SetJson(path, json, done); });
    }

    /// The node's text, or the failure in angle brackets.
    std::string Read(const std::string& path) {
        std::string text;
        Await([&](auto done) {
            services.database.Read(path, [&, done](Status status, const Snapshot& value) {
                text = Show(status, value.Text());
                done(status);
            });
        });
        return text;
    }

    std::string Time(std::string_view path = timePath) {
        std::string text;
        Await([&](auto done) {
            services.time.Get(path, [&, done](Status status, const std::string& body) {
                text = Show(status, body);
                done(status);
            });
        });
        return text;
    }

    /// Appends all that the listener hears to `heard`.
    Database::Listener Listen(const std::string& path) {
        return services.database.Listen(
            path, [this](Status status, const Snapshot& value) { heard.push_back(Show(status, value.Text())); });
    }

    /// Connects, subscribes to a channel, and appends all that the client reports to `heard`.
    std::unique_ptr<ChatClient> JoinChat(const std::string& region, const std::string& sender,
                                         const std::string& channel = "World") {
        auto client = services.chat.Connect(region, sender, RecordChat());
        Frame();
        client->Subscribe(channel);
        Frame();
        Frame();
        return client;
    }

    ChatCallbacks RecordChat() {
        return {
            .onConnected = [this] { heard.push_back("connected"); },
            .onDisconnected = [this] { heard.push_back("disconnected"); },
            .onSubscribed = [this](const std::string& name,
                                   bool ok) { heard.push_back((ok ? "in " : "not in ") + name); },
            .onMessages =
                [this](const std::string&, const std::vector<ChatMessage>& messages) {
                    for (const ChatMessage& message : messages) {
                        heard.push_back(message.sender.substr(message.sender.find('-') + 1) + ": " + message.payload);
                    }
                }};
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Services services;
    double now = 0;
    std::vector<std::string> heard;

private:
    static std::string Show(Status status, const std::string& text) {
        return status == Status::Ok ? text : '<' + std::string(Describe(status)) + '>';
    }
};

}  // namespace gw::online
