#pragma once

#include "platform/engine/scene/pool.hpp"
#include "social/chat/chat_data.hpp"
#include "social/chat/chat_line.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChatBoxObj;
class InputField;
class StickerPanel;
class SubChannelObj;

/// The public chat: a room for each joined channel. The connection feeds it whether it is open or not.
class ChatDialog : public Singleton<ChatDialog, DialogBase> {
public:
    /// With the last line of each batch, and its channel.
    static inline Event<const ChatLine&, const std::string&> OnGetNewMess;
    /// With the unread messages of all channels.
    static inline Event<int> OnUnreadChange;

    /// The channel on show, or the one to open on.
    std::string currentChannelName{ChatData::worldChannel};

    void SetupDialog();
    int TotalUnread() const;

protected:
    void OnCreate() override;

private:
    struct RoomChatData {
        std::string roomName;
        Handle<SubChannelObj> subChannelObj;
        Handle<ChatBoxObj> chatBoxObj;
        int unread = 0;
    };

    void BindButtons();
    /// Shows one of the panels that lie over the messages, or with null none.
    void ShowOverlay(const Object* overlay);
    void OnNwStateChange(bool isOnline);
    void InitSuggestedChannels();

    RoomChatData* FindRoom(std::string_view name);
    void AddPublicChannelObj(const std::string& name);
    void SelectSubChannel(std::string name);
    void RemoveChannel(std::string name);
    void ReleaseRoom(RoomChatData& room);
    void ResetChatDialog();
    void CreateMessage(const std::string& channel, const std::vector<ChatLine>& batch);
    void SetUnread(RoomChatData& room, int count);

    /// Whether a message may be sent now, which starts the cooldown. Otherwise it says how long to wait.
    bool CheckSendMessage();
    Task CountDown();
    void OnClickSendMessageBtn();
    void OnClickSticker(Sticker sticker);

    Handle<Object> openSubChannelBtn;
    Handle<Object> subChannelsPanel;
    Handle<Object> suggestedChannelPanel;
    Handle<StickerPanel> stickerPanel;
    Handle<InputField> messageInput;
    Pool<SubChannelObj> channelPool{"chat/channel"};
    Pool<ChatBoxObj> boxPool{"chat/box"};
    std::vector<RoomChatData> roomChatDatas;
    int sendMessageCdTime = 0;
    TaskHandle cooldown;
};

}  // namespace gw
