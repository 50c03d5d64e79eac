#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/component.hpp"
#include "platform/online/chat.hpp"
#include "social/chat/chat_line.hpp"

namespace gw {

class ChangeTextLanguageControl;

/// Keeps the one chat connection, which is also the game's online state: `InternetChecker::OnNwStateChange` reports
/// each connection and each loss. A lost connection is made again for as long as somebody is signed in.
class ChatManager : public Singleton<ChatManager> {
public:
    /// The server has answered for a channel, also with a refusal. Its history follows in a later frame.
    static inline Event<const std::string&> OnSubscribed;
    /// A channel and its new lines, oldest first and at least one. The player's own come back this way too.
    static inline Event<const std::string&, const std::vector<ChatLine>&> OnGetMessages;

    /// Starts a new connection under the player's present name. The one before it ends without a word.
    static void ConnectChat();

    /// Joins a channel, and keeps it among the saved ones.
    static void SubChannel(const std::string& channel);
    static void RemoveChannel(std::string channel);
    /// Whether it is the channel that everybody is in and nobody can leave.
    static bool CheckDefaultChannel(std::string_view channel);
    /// The channel's name as the player reads it. A channel is known by its name, which the language table may put
    /// in the player's language; one that it lacks, such as a country's own name, is shown as it is.
    static std::string ShownChannelName(const std::string& channel);
    /// The same on a label, which follows later changes of language.
    static void ShowChannelName(ChangeTextLanguageControl& label, const std::string& channel);

    /// These do nothing while there is no connection.
    static void SendMessageToPublicChannel(const std::string& channel, std::string_view text);
    static void SendStickerToPublicChannel(const std::string& channel, Sticker sticker);

protected:
    void OnCreate() override;

private:
    /// False if nothing was sent.
    bool Publish(const std::string& channel, const std::string& payload);
    void OnConnected();
    void OnDisconnected();
    void Leave();

    std::unique_ptr<online::ChatClient> chatClient;
};

}  // namespace gw
