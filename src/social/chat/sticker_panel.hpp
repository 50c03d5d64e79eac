#pragma once

#include "platform/engine/scene/component.hpp"
#include "social/chat/chat_line.hpp"

namespace gw {

/// The chat's pages of stickers. A page that the player lacks is offered for diamonds. Layout: `chat/sticker_panel`.
class StickerPanel : public Component {
public:
    Event<Sticker> OnClickSticker;

    /// Shows which pages are owned, and turns to the first.
    void InitStickerPackage();

protected:
    void OnCreate() override;

private:
    void OnClickPageBtn(int page);
    void Buy(int page);
    void ShowPage(int page);

    Handle<Object> pageButtons;
    Handle<Object> stickerButtons;
    int currentStickerPgId = 0;
};

}  // namespace gw
