#pragma once

#include <deque>

#include "platform/engine/scene/component.hpp"
#include "platform/engine/scene/pool.hpp"
#include "social/chat/chat_line.hpp"

namespace gw {

class ChatMessageView;
class ScrollList;

/// A channel's newest messages. They wait as plain lines until the box is seen, so an unseen channel costs nothing.
/// Layout: `chat/box`.
class ChatBoxObj : public Component {
public:
    static constexpr int messMax = 50;

    void PushlishMessage(const std::vector<ChatLine>& batch);
    void ResetChatBox();

protected:
    void OnCreate() override;
    void OnEnable() override { isJustShown = true; }
    void OnUpdate() override;

private:
    void CreateMessage(ChatLine line);
    void RemoveOldestMessage();
    bool IsAtEnd() const;

    Handle<ScrollList> list;
    Pool<ChatMessageView> pool{"chat/message"};
    /// Oldest first.
    std::deque<Handle<ChatMessageView>> views;
    std::deque<ChatLine> listPendingMess;
    bool isJustShown = false;
};

}  // namespace gw
