/*
 * Holds the one chat client and links it to the saved channel list, the online state and the chat
 * events. The main menu starts a connection; once it is up, the saved channels are subscribed and
 * the game is reported online. A loss reports offline and connects again while somebody is signed
 * in. Incoming messages are parsed by DissectMess and raised as batches, and outgoing ones are
 * dropped unless the client is connected.
 */
#include "social/chat/chat_manager.hpp"

#include <algorithm>

#include "backend/analytics/ga_manager.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/internet_checker.hpp"
#include "core/app/online.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

/// The language table's category of shown channel names, keyed by the channels' own names.
constexpr std::string_view channelNames = "channel name";

std::vector<std::string>& SavedChannels() {
    return ChatDataManager::Instance->data->listSubChatRoom;
}

/// A stored region that does not exist counts as the first, since without the chat the game would stay offline.
std::string RegionCode(ChatRegion region) {
    return region == ChatRegion::eu ? "eu" : region == ChatRegion::us ? "us" : "asia";
}

int OwnAvatar() {
    return UserAssetManager::Instance->data->avaId;
}

void Deliver(const std::string& channel, const std::vector<online::ChatMessage>& messages) {
    std::vector<ChatLine> lines;
    for (const online::ChatMessage& message : messages) {
        if (auto line = DissectMess(message.sender, message.payload)) lines.push_back(std::move(*line));
    }
    if (!lines.empty()) ChatManager::OnGetMessages.Raise(channel, lines);
}

}  // namespace

void ChatManager::OnCreate() {
    MainMenuControl::OnInitScene.Subscribe(this, [this] {
        // Later visits to the menu leave an existing client alone and connect only if there is
        // none.
        if (MainMenuControl::IsFirstVisit() || !chatClient) ConnectChat();
    });
    CloudManager::OnSignOut.Subscribe(this, &ChatManager::Leave);
}

void ChatManager::ConnectChat() {
    if (!CloudManager::IsSignedIn()) return;
    ChatManager* self = Instance;
    // Ends the old client first; the assignment alone would keep it until the new one had been
    // made.
    self->chatClient.reset();
    // DissectMess ends the sender's id at the first "-", so the id must not contain one, while a
    // name such as "Ann-Lee" may.
    self->chatClient =
        Online().chat.Connect(RegionCode(ChatDataManager::Instance->data->chatRegion),
                              CloudManager::UserId() + "-" + LocalDataManager::localUserName,
                              {.onConnected = [self] { self->OnConnected(); },
                               .onDisconnected = [self] { self->OnDisconnected(); },
                               .onSubscribed = [](const std::string& channel, bool) { OnSubscribed.Raise(channel); },
                               .onMessages = Deliver});
}

void ChatManager::OnConnected() {
    // No suggestion offers it, so a record that has lost it could never join it again.
    if (std::ranges::none_of(SavedChannels(), CheckDefaultChannel)) {
        SavedChannels().emplace(SavedChannels().begin(), ChatData::worldChannel);
    }
    for (const std::string& channel : SavedChannels()) chatClient->Subscribe(channel);
    DebugManager::Log("connect chat " + chatClient->ChatUserId());
    // ChatDialog clears its rooms on this, so it has to come before the server's answers to the
    // subscriptions, which build them.
    InternetChecker::SetOnline(true);
}

// Leaves first, so the loss is reported before the next attempt. ConnectChat returns at once when
// nobody is signed in, which ends the retries.
void ChatManager::OnDisconnected() {
    Leave();
    ConnectChat();
}

void ChatManager::Leave() {
    if (!chatClient) return;
    chatClient.reset();
    InternetChecker::SetOnline(false);
}

// Also works without a client: the name is saved, and OnConnected subscribes to it later.
void ChatManager::SubChannel(const std::string& channel) {
    if (Instance->chatClient) Instance->chatClient->Subscribe(channel);
    if (std::ranges::count(SavedChannels(), channel) == 0) SavedChannels().push_back(channel);
}

// The channel is a copy, as a reference to an element of the saved list could change under the
// erase.
void ChatManager::RemoveChannel(std::string channel) {
    if (Instance->chatClient) Instance->chatClient->Unsubscribe(channel);
    std::erase(SavedChannels(), channel);
}

bool ChatManager::CheckDefaultChannel(std::string_view channel) {
    return channel == ChatData::worldChannel;
}

std::string ChatManager::ShownChannelName(const std::string& channel) {
    return LanguageManager::GetWord(channelNames, channel).value_or(channel);
}

void ChatManager::ShowChannelName(ChangeTextLanguageControl& label, const std::string& channel) {
    if (!LanguageManager::GetWord(channelNames, channel)) return label.SetLiteral(channel);
    label.SetText({std::string(channelNames), channel});
}

void ChatManager::SendMessageToPublicChannel(const std::string& channel, std::string_view text) {
    Instance->Publish(channel, TextPayload(OwnAvatar(), text));
}

void ChatManager::SendStickerToPublicChannel(const std::string& channel, Sticker sticker) {
    if (Instance->Publish(channel, StickerPayload(OwnAvatar(), sticker))) GAManager::TrackStickerPg(sticker.page);
}

bool ChatManager::Publish(const std::string& channel, const std::string& payload) {
    // A client exists while it is still connecting, so both are asked.
    if (!chatClient || !chatClient->IsConnected()) return false;
    chatClient->Publish(channel, payload);
    GAManager::TrackRoomChatName(channel);
    return true;
}

}  // namespace gw
