/*
 * Runs chat as sessions that `Chat` owns and `ChatClient` reaches through a weak pointer. Requests
 * go out through the shared connection, and lost links, events and frames come back through the
 * observer set up by `Chat`. A session goes from `Connecting` to `Connected`, or to `Failed` or
 * `Ended`, and then to `Over`. Ends and messages are only recorded when they arrive; `OnFrame`
 * reports them in a later frame, and a session that is over is removed in the frame after that.
 */
#include "platform/online/chat.hpp"

#include <algorithm>

#include "platform/online/connection.hpp"
#include "platform/online/fields.hpp"

namespace gw::online {
namespace {

using Json = nlohmann::json;

/// The game reconnects the moment it hears of a failure, so this sets the pace of its attempts.
constexpr double failureDelaySeconds = 1;

ChatMessage ReadMessage(const Json& message) {
    return {TextField(message, "sender"), TextField(message, "payload")};
}

}  // namespace

/// A client's state. `Chat` owns it, so a callback may destroy the client, and a client may outlive the services.
class ChatSession : public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(Connection& connection, ChatCallbacks callbacks)
        : connection(connection), callbacks(std::move(callbacks)) {}

    // Kept apart from the constructor because `Call` uses `weak_from_this`, which is empty until a
    // `shared_ptr` owns the session.
    void Join(const std::string& region, const std::string& chatUserId) {
        Call({{"op", "join"}, {"region", region}, {"sender", chatUserId}}, [this](Status status, Json&) {
            // Only recorded here; `OnFrame` reports it once the delay has passed.
            if (status != Status::Ok) return End(State::Failed);
            state = State::Connected;
            if (callbacks.onConnected) callbacks.onConnected();
        });
    }

    void Subscribe(const std::string& name) {
        if (!IsConnected() || std::ranges::count(channels, name, &Channel::name) != 0) return;
        // Listed before the answer comes, so that a second call for the same name does nothing.
        // The number tells repeated subscriptions apart: after subscribing (1), unsubscribing and
        // subscribing again (2), the answer to 1 finds no channel and only the answer to 2
        // confirms it.
        channels.push_back({name, ++lastSubscription});
        Call({{"op", "subscribe"}, {"channel", name}}, [this, number = lastSubscription](Status status, Json& history) {
            OnSubscribed(number, status, history);
        });
    }

    void Unsubscribe(const std::string& name) {
        // Messages not yet handed over go with the channel. After an end the list is empty, so
        // nothing is sent.
        if (std::erase_if(channels, [&](const Channel& channel) { return channel.name == name; }) == 0) return;
        connection.Call({{"op", "unsubscribe"}, {"channel", name}});
    }

    void Publish(const std::string& channel, const std::string& payload) {
        if (IsConnected()) connection.Call({{"op", "publish"}, {"channel", channel}, {"payload", payload}});
    }

    void Disconnect() {
        if (IsLive()) connection.Call({{"op", "leave"}});
        // A session in `Failed` also becomes `Ended`, which skips the delay and is reported by the
        // next frame.
        if (state != State::Over) End(State::Ended);
    }

    /// The client is gone: no callback may follow.
    void Abandon() {
        // Sends the leave request if still needed and clears the channels. Setting `Over`
        // afterwards keeps `OnFrame` from reporting the end, even when a callback running inside
        // it destroyed the client.
        Disconnect();
        state = State::Over;
    }

    void OnLost() {
        // A session still connecting is left alone: if its join was sent on the lost link, the
        // failed reply ends it, and if not, the join waits for the next link.
        if (IsConnected()) End(State::Ended);
    }

    void OnEvent(Json& event) {
        const std::string kind = TextField(event, "event");
        if (kind == "left") OnLost();
        if (kind != "message") return;
        const auto channel = std::ranges::find(channels, TextField(event, "channel"), &Channel::name);
        // Messages that come before the confirmation are dropped. The event is copied from, not
        // moved, because other sessions and observers read it too.
        if (channel != channels.end() && channel->isConfirmed) channel->unread.push_back(ReadMessage(event["message"]));
    }

    /// Runs before the frame's answers, so what it hands over arrived in an earlier frame.
    void OnFrame() {
        if (!startTime) startTime = connection.Now();
        // Time counts from the session's first frame. With that frame at 5.0, a failure at 5.2 is
        // reported from 6.0 on, and a failure at 9.0 by the next frame.
        const bool isFailureDue = state == State::Failed && connection.Now() >= *startTime + failureDelaySeconds;
        if (state == State::Ended || isFailureDue) {
            // Set before the callback, so that a `Disconnect` made inside it does not cause a
            // second report.
            state = State::Over;
            if (callbacks.onDisconnected) callbacks.onDisconnected();
        }
        // Searched afresh each time, because a callback may change the channels.
        const auto hasUnread = [](const Channel& channel) { return !channel.unread.empty(); };
        for (auto channel = channels.end(); (channel = std::ranges::find_if(channels, hasUnread)) != channels.end();) {
            // Taken out before the callback, which may erase the channel. Emptying the list also
            // ends the loop, since new messages are not added while it runs.
            const std::vector<ChatMessage> messages = std::exchange(channel->unread, {});
            if (callbacks.onMessages) callbacks.onMessages(std::string(channel->name), messages);
        }
    }

    bool IsConnected() const { return state == State::Connected; }
    bool IsOver() const { return state == State::Over; }

    std::vector<std::string> SubscribedChannels() const {
        std::vector<std::string> names;
        for (const Channel& channel : channels) {
            if (channel.isConfirmed) names.push_back(channel.name);
        }
        return names;
    }

private:
    /// `Failed` and `Ended` have yet to be reported; `Over` has been.
    enum class State { Connecting, Connected, Failed, Ended, Over };

    struct Channel {
        std::string name;
        int subscription;
        bool isConfirmed = false;
        std::vector<ChatMessage> unread;
    };

    bool IsLive() const { return state == State::Connecting || state == State::Connected; }

    /// The reply is dropped if this session has ended by then.
    void Call(Json request, Connection::Reply reply) {
        connection.Call(std::move(request), [weak = weak_from_this(), reply](Status status, Json& value) {
            // The lock keeps the session alive during `reply`, which holds a bare `this`.
            if (const auto self = weak.lock(); self && self->IsLive()) reply(status, value);
        });
    }

    void OnSubscribed(int subscription, Status status, const Json& history) {
        const auto channel = std::ranges::find(channels, subscription, &Channel::subscription);
        if (channel == channels.end()) return;
        // Copied because the channel may be erased below, and the callback needs the name.
        const std::string name = channel->name;
        if (status == Status::Ok) {
            channel->isConfirmed = true;
            // Waits in `unread` for the next `OnFrame`, so the history follows `onSubscribed`.
            for (const Json& message : history) channel->unread.push_back(ReadMessage(message));
        } else {
            channels.erase(channel);
        }
        if (callbacks.onSubscribed) callbacks.onSubscribed(name, status == Status::Ok);
    }

    void End(State how) {
        state = how;
        // Messages not yet handed over are dropped here.
        channels.clear();
    }

    Connection& connection;
    ChatCallbacks callbacks;
    State state = State::Connecting;
    std::optional<double> startTime;
    std::vector<Channel> channels;
    int lastSubscription = 0;
};

ChatClient::ChatClient(std::weak_ptr<ChatSession> session, std::string chatUserId)
    : session(std::move(session)), chatUserId(std::move(chatUserId)) {}

ChatClient::~ChatClient() {
    if (const auto live = session.lock()) live->Abandon();
}

bool ChatClient::IsConnected() const {
    const auto live = session.lock();
    return live && live->IsConnected();
}

std::vector<std::string> ChatClient::SubscribedChannels() const {
    const auto live = session.lock();
    return live ? live->SubscribedChannels() : std::vector<std::string>();
}

void ChatClient::Subscribe(const std::string& channel) {
    if (const auto live = session.lock()) live->Subscribe(channel);
}

void ChatClient::Unsubscribe(const std::string& channel) {
    if (const auto live = session.lock()) live->Unsubscribe(channel);
}

void ChatClient::Publish(const std::string& channel, const std::string& payload) {
    if (const auto live = session.lock()) live->Publish(channel, payload);
}

void ChatClient::Disconnect() {
    if (const auto live = session.lock()) live->Disconnect();
}

Chat::Chat(Connection& connection) : connection(connection) {
    connection.Observe({
        .onLost =
            [this] {
                for (const auto& session : sessions) session->OnLost();
            },
        .onEvent =
            [this](Json& event) {
                for (const auto& session : sessions) session->OnEvent(event);
            },
        .onFrame =
            [this] {
                // Removes sessions that reported their end in an earlier frame or were abandoned
                // since.
                std::erase_if(sessions, [](const auto& session) { return session->IsOver(); });
                // Goes through a copy, because a callback may call `Connect` and grow `sessions`.
                // The copy also keeps each session alive while its own callback runs. The loops
                // above run no callbacks and need none.
                for (const auto& session : std::vector(sessions)) session->OnFrame();
            },
    });
}

std::unique_ptr<ChatClient> Chat::Connect(const std::string& region, std::string chatUserId, ChatCallbacks callbacks) {
    // The old session's leave request is queued ahead of the new join. Its `onDisconnected` comes
    // in the next frame, not inside this call.
    for (const auto& session : sessions) session->Disconnect();
    sessions.push_back(std::make_shared<ChatSession>(connection, std::move(callbacks)));
    sessions.back()->Join(region, chatUserId);
    return std::make_unique<ChatClient>(sessions.back(), std::move(chatUserId));
}

}  // namespace gw::online
