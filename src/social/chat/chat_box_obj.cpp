/*
 * Queues a channel's incoming lines and turns them into pooled message views at the next update.
 * Queue and views are each held to messMax by dropping the oldest, so a long-unseen channel opens
 * on its newest lines. The list scrolls to its end when the box has just been shown, when the
 * reader was near the end, or when one of the player's own lines arrives.
 */
#include "social/chat/chat_box_obj.hpp"

#include "backend/cloud/cloud_manager.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "social/chat/chat_message_view.hpp"

namespace gw {
namespace {

/// A reader who is this near the end is carried along by new messages.
constexpr float followDistance = 60;

}  // namespace

void ChatBoxObj::OnCreate() {
    list = GetObject()->Get<ScrollList>();
}

void ChatBoxObj::PushlishMessage(const std::vector<ChatLine>& batch) {
    listPendingMess.insert(listPendingMess.end(), batch.begin(), batch.end());
    while (listPendingMess.size() > messMax) listPendingMess.pop_front();
}

void ChatBoxObj::ResetChatBox() {
    listPendingMess.clear();
    while (!views.empty()) RemoveOldestMessage();
}

void ChatBoxObj::OnUpdate() {
    if (listPendingMess.empty() && !isJustShown) return;
    // Measured before any view is added, since new views push the end further away.
    bool follows = std::exchange(isJustShown, false) || IsAtEnd();
    for (ChatLine& line : std::exchange(listPendingMess, {})) {
        follows |= line.senderId == CloudManager::UserId();
        CreateMessage(std::move(line));
    }
    if (follows && !list->IsDragging()) list->ScrollToEnd();
}

bool ChatBoxObj::IsAtEnd() const {
    const Object* content = list->Content();
    // With content 1000 high, a box of 600 and a position of 350, 50 is left below, which still
    // follows.
    return content->Size().y - content->Position().y - GetObject()->Size().y < followDistance;
}

void ChatBoxObj::CreateMessage(ChatLine line) {
    if (views.size() >= messMax) RemoveOldestMessage();
    ChatMessageView* view = pool.Take(list->Content());
    view->Show(std::move(line), views.empty() ? nullptr : views.back().Get());
    views.emplace_back(view);
}

void ChatBoxObj::RemoveOldestMessage() {
    // What the player is reading stays where it is.
    Object* content = list->Content();
    content->SetPositionY(std::max(0.0f, content->Position().y - views.front()->GetObject()->Size().y));
    pool.Release(views.front());
    views.pop_front();
}

}  // namespace gw
