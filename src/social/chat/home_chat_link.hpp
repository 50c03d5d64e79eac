#pragma once

#include "platform/engine/scene/component.hpp"
#include "social/chat/chat_line.hpp"
#include "ui/home/quick_chat_ticker.hpp"

namespace gw {

/// Joins the home screen's chat button and ticker, on its own object, to the chat dialog.
class HomeChatLink : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnGetNewMessage(const ChatLine& line, const std::string& channel);
    /// Puts a line of a channel on the ticker, unless the chat is open to be read there.
    void Show(std::string sender, QuickChatTicker::Content content, const std::string& channel);
    void ShowUnread(int count);

    Handle<QuickChatTicker> ticker;
    std::string lastChannelName;
};

}  // namespace gw
