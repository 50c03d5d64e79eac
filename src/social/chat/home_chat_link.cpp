/*
 * Feeds the home screen's ticker and unread badge from the events of the chat dialog. OnCreate
 * subscribes to new lines and unread counts, OnStart fills both in for the first time, and from
 * then on the events drive them. `lastChannelName` carries the channel of the latest line given to
 * the ticker over to the dialog, so that the chat can open there.
 */
#include "social/chat/home_chat_link.hpp"

#include "core/save/local_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "social/chat/chat_dialog.hpp"
#include "social/chat/sub_channel_obj.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/quick_chat_ticker.hpp"

namespace gw {

void HomeChatLink::OnCreate() {
    ticker = GetObject()->Get<QuickChatTicker>();
    for (const char* id : {"openChatBtn", "quickChatTextBg"}) {
        Find<Button>(id)->SetOnClick(this, [] { Dialog::OpenChatDialog(); });
    }
    ChatDialog::OnGetNewMess.Subscribe(this, &HomeChatLink::OnGetNewMessage);
    ChatDialog::OnUnreadChange.Subscribe(this, &HomeChatLink::ShowUnread);
    // A tap on the ticker then opens the channel of the line that it shows.
    ticker->OnDisplayMess.Subscribe(this, [this] {
        if (!ChatDialog::Instance->IsShown()) ChatDialog::Instance->currentChannelName = lastChannelName;
    });
}

void HomeChatLink::OnStart() {
    ShowUnread(ChatDialog::Instance->TotalUnread());
    Show(LocalDataManager::localUserName, TextData{"general", "join chat"}, std::string(ChatData::worldChannel));
}

void HomeChatLink::OnGetNewMessage(const ChatLine& line, const std::string& channel) {
    const bool isSticker = line.type == ChatMessType::Sticker;
    Show(line.senderName, isSticker ? QuickChatTicker::Content{TextData{"UI", "sticker"}} : line.content, channel);
}

void HomeChatLink::Show(std::string sender, QuickChatTicker::Content content, const std::string& channel) {
    // Returning before the assignment leaves `lastChannelName` on the channel of a line that the
    // ticker was really given.
    if (ChatDialog::Instance->IsShown()) return;
    lastChannelName = channel;
    ticker->OnGetNewMessage(std::move(sender), std::move(content));
}

void HomeChatLink::ShowUnread(int count) {
    ShowUnreadBadge(Find("openChatBtn"), count, true);
}

}  // namespace gw
