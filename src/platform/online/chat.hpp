#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw::online {

class ChatSession;
class Connection;

struct ChatMessage {
    std::string sender;  ///< The sender's user id, "-" and name.
    std::string payload;
};

/// Any of these may be left empty, and any may destroy or replace the client that calls it.
struct ChatCallbacks {
    std::function<void()> onConnected;
    /// Once per client: after a failed connect (no sooner than 1 s after it began), a loss, or `Disconnect`.
    std::function<void()> onDisconnected;
    std::function<void(const std::string& channel, bool succeeded)> onSubscribed;
    /// Oldest first. A channel's history comes at least a frame after `onSubscribed`.
    std::function<void(const std::string& channel, const std::vector<ChatMessage>& messages)> onMessages;
};

/// One stay in the chat, from connecting to disconnecting. Destroying it leaves without another callback.
class ChatClient {
public:
    ChatClient(std::weak_ptr<ChatSession> session, std::string chatUserId);
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;
    ~ChatClient();

    bool IsConnected() const;
    const std::string& ChatUserId() const { return chatUserId; }
    std::vector<std::string> SubscribedChannels() const;

    /// These three do nothing unless connected. Subscribing twice is subscribing once.
    void Subscribe(const std::string& channel);
    void Unsubscribe(const std::string& channel);
    /// Reaches every subscriber, the sender included. Dropped when above `maxChatPayloadBytes` or sent too fast.
    void Publish(const std::string& channel, const std::string& payload);

    /// Reported by the next frame.
    void Disconnect();

private:
    std::weak_ptr<ChatSession> session;
    std::string chatUserId;
};

/// Makes chat clients. A player is in the chat once, so a new client disconnects the one before it.
class Chat {
public:
    explicit Chat(Connection& connection);

    /// `region` is "asia", "eu" or "us". `chatUserId` is the signed-in user's id, "-" and the player's name.
    [[nodiscard]] std::unique_ptr<ChatClient> Connect(const std::string& region, std::string chatUserId,
                                                      ChatCallbacks callbacks);

private:
    Connection& connection;
    std::vector<std::shared_ptr<ChatSession>> sessions;
};

}  // namespace gw::online
