#pragma once

#include <string>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A joined channel in the chat's list. Layout: `chat/channel`.
class SubChannelObj : public Component {
public:
    void Setup(const std::string& name, Action onSelect, Action onRemove);
    /// Neither the selected channel nor the default one can be left.
    void SetSelected(bool isSelected);
    void ShowUnread(int count);

private:
    bool isRemovable = false;
};

/// Shows a count of unread messages on a widget, up to what a box holds; or nothing for 0.
void ShowUnreadBadge(Object* widget, int count, bool isDestroyOnLoad);

}  // namespace gw
