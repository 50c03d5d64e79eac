/*
 * Keeps one room per joined channel, each a list entry and a message box taken from pools, and
 * routes chat events to them. A room is made when ChatManager::OnSubscribed names its channel,
 * filled by OnGetMessages, and given back on leaving the channel or on a reset. A change of
 * network state clears the rooms, and the answers of a new connection build them again. Text and
 * stickers share one cooldown before ChatManager sends them.
 */
#include "social/chat/chat_dialog.hpp"

#include <algorithm>
#include <span>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/app/game_controller.hpp"
#include "core/app/internet_checker.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/canvas/text.hpp"
#include "social/chat/chat_box_obj.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_manager.hpp"
#include "social/chat/sticker_panel.hpp"
#include "social/chat/sub_channel_obj.hpp"
#include "social/foreign_text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {
namespace {

void PlayTap() {
    MusicManager::PlaySound("sfx_pave");
}

std::span<const std::string> SuggestedChannels(ChatRegion region) {
    switch (region) {
        case ChatRegion::asia:
            return GameData().listAsiaDefaultChannels;
        case ChatRegion::eu:
            return GameData().listEuDefaultChannels;
        case ChatRegion::us:
            return GameData().listUsDefaultChannels;
    }
    return {};
}

}  // namespace

void Dialog::OpenChatDialog(Action onSetup, Action onClose) {
    ChatDialog* dialog = ChatDialog::Instance;
    OpenDialog(dialog, "click_barrack", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void ChatDialog::OnCreate() {
    DialogBase::OnCreate();
    openSubChannelBtn = Find("openSubChannelBtn");
    subChannelsPanel = Find("subChannelsPanel");
    suggestedChannelPanel = Find("suggestedChannelPanel");
    stickerPanel = Find<StickerPanel>("stickerPanel");
    messageInput = Find<InputField>("messageInput");
    messageInput->characterLimit = maxMessageLength;
    // After the lookups above, because the buttons capture the panels as they are at binding.
    BindButtons();
    ChatManager::OnSubscribed.Subscribe(this, &ChatDialog::AddPublicChannelObj);
    ChatManager::OnGetMessages.Subscribe(this, &ChatDialog::CreateMessage);
    GameController::OnResetLocalGame.Subscribe(this, &ChatDialog::ResetChatDialog);
    InternetChecker::OnNwStateChange.Subscribe(this, &ChatDialog::OnNwStateChange);
}

void ChatDialog::BindButtons() {
    const auto bindToggle = [this](std::string_view id, Object* overlay) {
        Find<Button>(id)->SetOnClick(this, [this, overlay] {
            PlayTap();
            // Pressing while the panel is open closes it; otherwise it replaces whichever panel
            // was open, since ShowOverlay leaves at most one active.
            ShowOverlay(overlay->IsActiveSelf() ? nullptr : overlay);
        });
    };
    bindToggle("openSubChannelBtn", subChannelsPanel);
    bindToggle("openStickerPanelBtn", stickerPanel->GetObject());
    bindToggle("openSuggestedChannelPanelBtn", suggestedChannelPanel);
    bindToggle("exitSuggestedChannelPanelBtn", suggestedChannelPanel);
    Find<Button>("outsideOverlay")->SetOnClick(this, [this] { ShowOverlay(nullptr); });
    Find<Button>("sendMessageBtn")->SetOnClick(this, &ChatDialog::OnClickSendMessageBtn);
    messageInput->OnSubmit.Subscribe(this, &ChatDialog::OnClickSendMessageBtn);
    stickerPanel->OnClickSticker.Subscribe(this, &ChatDialog::OnClickSticker);
}

void ChatDialog::ShowOverlay(const Object* overlay) {
    for (Object* one : {subChannelsPanel.Get(), suggestedChannelPanel.Get(), stickerPanel->GetObject()}) {
        one->SetActive(one == overlay);
    }
    Find("outsideOverlay")->SetActive(overlay != nullptr);
}

void ChatDialog::SetupDialog() {
    // The ticker may have named a channel that has been left since.
    SelectSubChannel(FindRoom(currentChannelName) ? currentChannelName : std::string(ChatData::worldChannel));
}

void ChatDialog::OnNwStateChange(bool isOnline) {
    // Also on connecting: a connection that replaces another brings every channel and its history again.
    ResetChatDialog();
    Find("disconnectTextObj")->SetActive(!isOnline);
    if (!isOnline) return;
    stickerPanel->InitStickerPackage();
    InitSuggestedChannels();
}

void ChatDialog::InitSuggestedChannels() {
    const auto show = [this](Button& button, const std::string& name) {
        ChatManager::ShowChannelName(*button.Find<ChangeTextLanguageControl>("label"), name);
        button.SetOnClick(this, [this, name] {
            ShowOverlay(subChannelsPanel);
            // No room is made here; it appears once the server has answered and
            // AddPublicChannelObj runs.
            ChatManager::SubChannel(name);
        });
    };
    FillList<Button>(Find("suggestedChannels/content"), "chat/suggested_channel",
                     SuggestedChannels(ChatDataManager::Instance->data->chatRegion), show);
}

// The pointer leads into roomChatDatas, so it must not be used after a room has been added or
// erased.
ChatDialog::RoomChatData* ChatDialog::FindRoom(std::string_view name) {
    const auto room = std::ranges::find(roomChatDatas, name, &RoomChatData::roomName);
    return room == roomChatDatas.end() ? nullptr : &*room;
}

void ChatDialog::AddPublicChannelObj(const std::string& name) {
    if (FindRoom(name)) return;
    SubChannelObj* entry = channelPool.Take(Find("subChannels/content"));
    const auto select = [this, name] {
        PlayTap();
        SelectSubChannel(name);
        ShowOverlay(nullptr);
    };
    entry->Setup(name, select, [this, name] { RemoveChannel(name); });
    ChatBoxObj* box = boxPool.Take(Find("chatArea"));
    // Hidden until selected; activating it later sets isJustShown, so it opens at its newest
    // message.
    box->SetActive(false);
    roomChatDatas.push_back({name, entry, box});
    // Other channels are added in the background. The default one is opened, which gives a fresh
    // or reset dialog a box to show.
    if (ChatManager::CheckDefaultChannel(name)) SelectSubChannel(name);
}

void ChatDialog::SelectSubChannel(std::string name) {
    currentChannelName = name;
    titleDialog->Get<ChangeTextLanguageControl>()->SetText(
        {"general", "blank text", {ChatManager::ShownChannelName(name)}});
    // Without a room of this name, as before the first answer, the name and title still change but
    // no box is active.
    for (RoomChatData& room : roomChatDatas) {
        const bool isSelected = room.roomName == name;
        room.subChannelObj->SetSelected(isSelected);
        room.chatBoxObj->SetActive(isSelected);
        if (isSelected) SetUnread(room, 0);
    }
}

// The name is a copy, since it is still needed after the entry that called and the room that holds
// it have been given back.
void ChatDialog::RemoveChannel(std::string name) {
    PlayTap();
    RoomChatData* room = FindRoom(name);
    if (!room) return;
    ReleaseRoom(*room);
    std::erase_if(roomChatDatas, [&](const RoomChatData& room) { return room.roomName == name; });
    ChatManager::RemoveChannel(name);
}

// The caller must drop the room from roomChatDatas afterwards. The unread count is cleared first,
// because SetUnread writes to the entry, and the box is emptied before release so that its next
// channel does not start with these messages.
void ChatDialog::ReleaseRoom(RoomChatData& room) {
    SetUnread(room, 0);
    room.chatBoxObj->ResetChatBox();
    boxPool.Release(room.chatBoxObj);
    channelPool.Release(room.subChannelObj);
}

void ChatDialog::ResetChatDialog() {
    for (RoomChatData& room : roomChatDatas) ReleaseRoom(room);
    roomChatDatas.clear();
    currentChannelName = ChatData::worldChannel;
    ShowOverlay(nullptr);
}

void ChatDialog::CreateMessage(const std::string& channel, const std::vector<ChatLine>& batch) {
    RoomChatData* room = FindRoom(channel);
    if (!room || batch.empty()) return;
    room->chatBoxObj->PushlishMessage(batch);
    // Messages count as read at once only if the dialog is open on their channel.
    if (!IsShown() || channel != currentChannelName) SetUnread(*room, room->unread + static_cast<int>(batch.size()));
    OnGetNewMess.Raise(batch.back(), channel);
}

int ChatDialog::TotalUnread() const {
    int total = 0;
    for (const RoomChatData& room : roomChatDatas) total += room.unread;
    return total;
}

void ChatDialog::SetUnread(RoomChatData& room, int count) {
    // The box keeps no more lines than this, so 48 unread and a batch of 5 give 50, not 53.
    room.unread = std::min(count, ChatBoxObj::messMax);
    room.subChannelObj->ShowUnread(room.unread);
    ShowUnreadBadge(openSubChannelBtn, TotalUnread(), false);
    OnUnreadChange.Raise(TotalUnread());
}

bool ChatDialog::CheckSendMessage() {
    if (sendMessageCdTime > 0) {
        NoticeText::ShowCannotSendMess(sendMessageCdTime);
        return false;
    }
    // The count reaches 0 while the old task still waits out its last second; left running, it
    // would wake and lower the new count as well.
    cooldown.Stop();
    cooldown = StartTask(CountDown());
    return true;
}

// With timePerMess at 3 the count drops to 2 at once, then to 1 and 0 at one-second steps.
// CheckSendMessage reads it meanwhile, both to refuse and to tell the wait.
Task ChatDialog::CountDown() {
    for (sendMessageCdTime = GameData().timePerMess; sendMessageCdTime > 0;) {
        --sendMessageCdTime;
        co_await Seconds(1);
    }
}

void ChatDialog::OnClickSendMessageBtn() {
    PlayTap();
    const std::string text = messageInput->GetText();
    // The empty text is tested first, so that pressing send with nothing typed starts no cooldown.
    if (text.empty() || !CheckSendMessage()) return;
    ChatManager::SendMessageToPublicChannel(currentChannelName, text);
    messageInput->SetText("");
}

void ChatDialog::OnClickSticker(Sticker sticker) {
    PlayTap();
    // Refused before the panel closes, so the player can pick again after the wait.
    if (!CheckSendMessage()) return;
    ShowOverlay(nullptr);
    ChatManager::SendStickerToPublicChannel(currentChannelName, sticker);
}

}  // namespace gw
