#pragma once

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"
#include "social/chat/chat_line.hpp"

namespace gw {

Picture StickerPicture(Sticker sticker);

/// One message in a box: the player's on the right, anybody else's on the left. Layout: `chat/message`.
class ChatMessageView : public Component {
public:
    /// Of a run of messages from one sender, the first has the name and the last the avatar.
    void Show(ChatLine shown, ChatMessageView* above);

protected:
    void OnCreate() override;

private:
    void ShowContent(Object* side) const;

    ChatLine line;
    Handle<Object> spacing;
    Handle<Object> senderName;
    Handle<Object> ava;
    Handle<Object> ownSide;
    Handle<Object> otherSide;
};

}  // namespace gw
