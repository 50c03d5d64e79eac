/*
 * Turns the pages of stickers, sells the locked ones, and raises an event for a tapped sticker. A
 * tap on a page button leads straight to ShowPage if the page is in `listStickerPg`, and otherwise
 * through the purchase dialog to Buy, which adds the page to that list. `currentStickerPgId` ties
 * the parts together: ShowPage sets it, and a sticker tap is reported with it.
 */
#include "social/chat/sticker_panel.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/music_manager.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_message_view.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

constexpr float selectedAlpha = 0.3f;
constexpr float lockedAlpha = 0.5f;

bool IsOwned(int page) {
    return std::ranges::count(ChatDataManager::Instance->data->listStickerPg, page) > 0;
}

}  // namespace

void StickerPanel::OnCreate() {
    pageButtons = Find("pages");
    stickerButtons = Find("stickers");
    for (int page = 0; page < Sticker::pageCount; ++page) {
        pageButtons->Child(page)->Get<Button>()->SetOnClick(this, [this, page] { OnClickPageBtn(page); });
    }
    for (int index = 0; index < Sticker::perPage; ++index) {
        stickerButtons->Child(index)->Get<Button>()->SetOnClick(this, [this, index] {
            // Reads the page at the time of the tap, so handlers set once serve whichever page is
            // shown.
            OnClickSticker.Raise({currentStickerPgId, index});
        });
    }
}

void StickerPanel::InitStickerPackage() {
    ShowPage(0);
}

void StickerPanel::OnClickPageBtn(int page) {
    if (IsOwned(page)) return ShowPage(page);
    Dialog::OpenNormalSmallDialog([this, page] {
        NormalSmallDialog::Instance->SetupBuyStickerPanel(GameData().stickerPrice);
        NormalSmallDialog::Instance->priceBtn->SetOnClick(this, [this, page] { Buy(page); });
    });
}

void StickerPanel::Buy(int page) {
    // Charges the price that the button shows; if that is refused, the page stays locked and the
    // dialog open.
    if (!UserAssetManager::SubtractCurrenciesUser(NormalSmallDialog::Instance->priceBtn->Price())) return;
    // Has to come before ShowPage, which asks IsOwned again to take the lock off.
    ChatDataManager::Instance->data->listStickerPg.push_back(page);
    ShowPage(page);
    Dialog::OnClickCloseDialog();
}

void StickerPanel::ShowPage(int page) {
    MusicManager::PlaySound("sfx_pave");
    // Needs the id of the old page, so it must run before `currentStickerPgId` changes.
    NoticeEffectManager::SetOffSquareEffect(pageButtons->Child(currentStickerPgId));
    currentStickerPgId = page;
    NoticeEffectManager::SetSquareEffect(pageButtons->Child(page), {}, false);
    for (int other = 0; other < Sticker::pageCount; ++other) {
        Object* button = pageButtons->Child(other);
        button->Get<Button>()->SetAlpha(other == page ? selectedAlpha : 0);
        button->Find<Image>("icon")->SetAlpha(IsOwned(other) ? 1 : lockedAlpha);
        button->Find("lock")->SetActive(!IsOwned(other));
    }
    for (int index = 0; index < Sticker::perPage; ++index) {
        stickerButtons->Child(index)->Get<Button>()->SetPicture(StickerPicture({page, index}));
    }
}

}  // namespace gw
