/*
 * Draws one row of the channel list, with its select and remove buttons, and the unread badge that
 * the home screen shares. Setup decides once whether the channel can be removed, and SetSelected
 * uses that whenever it redraws the row.
 */
#include "social/chat/sub_channel_obj.hpp"

#include "core/language/change_text_language_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "social/chat/chat_box_obj.hpp"
#include "social/chat/chat_manager.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {

void SubChannelObj::Setup(const std::string& name, Action onSelect, Action onRemove) {
    isRemovable = !ChatManager::CheckDefaultChannel(name);
    ChatManager::ShowChannelName(*Find<ChangeTextLanguageControl>("channelLabel"), name);
    Find<Button>("selectChannelBtn")->SetOnClick(this, std::move(onSelect));
    Find<Button>("removeChannelBtn")->SetOnClick(this, std::move(onRemove));
    // Comes after `isRemovable` is set, since that decides whether the remove button shows.
    SetSelected(false);
}

void SubChannelObj::SetSelected(bool isSelected) {
    Find<Button>("selectChannelBtn")->SetPicture(isSelected ? "ui/row_gold" : "ui/row");
    Find("removeChannelBtn")->SetActive(isRemovable && !isSelected);
}

void SubChannelObj::ShowUnread(int count) {
    ShowUnreadBadge(Find("channelIcon"), count, false);
}

void ShowUnreadBadge(Object* widget, int count, bool isDestroyOnLoad) {
    if (count == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(widget);
    // A count above `messMax` shows as `messMax`.
    NoticeEffectManager::SetNoticeNumberIcon(widget, std::min(count, ChatBoxObj::messMax), isDestroyOnLoad);
}

}  // namespace gw
