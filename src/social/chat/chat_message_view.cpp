/*
 * Draws one chat line in a pooled view, fitted to the line above it. Neighbouring lines of one
 * sender form a run: the name stands over its first line, unless it is the player's own, and the
 * avatar beside its last.
 */
#include "social/chat/chat_message_view.hpp"

#include <fmt/format.h>

#include "backend/cloud/cloud_manager.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

constexpr float sameSenderMessDistance = 12;
constexpr float diffSenderMessDistance = 160;
constexpr float nameHeigh = 56;

}  // namespace

Picture StickerPicture(Sticker sticker) {
    return Picture(fmt::format("stickers/{}/{}", sticker.page, sticker.index));
}

void ChatMessageView::OnCreate() {
    spacing = Find("spacing");
    senderName = Find("senderName");
    ava = Find("ava");
    ownSide = Find("ownSide");
    otherSide = Find("otherSide");
    // Reads the line at the press, so this one handler serves each message the reused view comes
    // to show.
    ava->Get<Button>()->SetOnClick(
        this, [this] { Dialog::OpenPlayerProfileDialog(line.senderId, line.senderName, line.avaId); });
}

void ChatMessageView::Show(ChatLine shown, ChatMessageView* above) {
    line = std::move(shown);
    const bool isOwn = line.senderId == CloudManager::UserId();
    const bool continuesRun = above && above->line.senderId == line.senderId;
    if (above) {
        spacing->SetSizeDelta({spacing->SizeDelta().x, continuesRun ? sameSenderMessDistance : diffSenderMessDistance});
    } else {
        spacing->SetSizeDelta({spacing->SizeDelta().x, nameHeigh});
    }
    // The first view needs this gap just for the name, which own messages lack. Another player's
    // two lines and then one from somebody else get 56, 12 and 160.
    spacing->SetActive(above || !isOwn);
    ownSide->SetActive(isOwn);
    otherSide->SetActive(!isOwn);
    ShowContent(isOwn ? ownSide : otherSide);

    senderName->SetActive(!isOwn && !continuesRun);
    senderName->Get<Text>()->SetText(line.senderName);
    // A reused view may have had its avatar hidden by the line after it.
    ava->SetActive(true);
    ava->Get<Button>()->SetPicture(LoadSource::Avatar(line.avaId));
    if (continuesRun) above->ava->SetActive(false);
}

void ChatMessageView::ShowContent(Object* side) const {
    const bool isSticker = line.type == ChatMessType::Sticker;
    side->Find("bubble")->SetActive(!isSticker);
    side->Find("sticker")->SetActive(isSticker);
    if (isSticker) {
        side->Find<Image>("sticker")->SetPicture(StickerPicture(line.sticker));
    } else {
        side->Find<Text>("contentText")->SetText(line.content);
    }
}

}  // namespace gw
