/*
 * Lets the player mark one of the avatars and then confirm it. A tap only moves the highlight and
 * `currentId`; the stored `avaId` changes when the change button is pressed, and the profile
 * dialog is then told to update its picture. Once the user data is ready, the highlight starts
 * from the stored avatar.
 */
#include "social/players/change_user_ava_dialog.hpp"

#include "backend/cloud/pull_source_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "social/players/user_profile_dialog.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

constexpr Vec2 highlightMargin{20, 20};

}  // namespace

void Dialog::OpenChangeUserAvaDialog(Action onSetup, Action onClose) {
    OpenDialog(ChangeUserAvaDialog::Instance, "sfx_pave", {onSetup}, {onClose});
}

void ChangeUserAvaDialog::OnCreate() {
    DialogBase::OnCreate();
    avatars = Find("avatars");
    for (int avaId = 0; avaId < LoadSource::avatarCount; ++avaId) {
        avatars->Child(avaId)->Get<Button>()->SetOnClick(this, [this, avaId] {
            MusicManager::PlaySound("sfx_pave");
            Highlight(avaId);
        });
    }
    Find<Button>("changeAvaBtn")->SetOnClick(this, &ChangeUserAvaDialog::OnClickChangeAvaBtn);
    PullSourceManager::AfterUserDataReady.Subscribe(this,
                                                    [this] { Highlight(UserAssetManager::Instance->data->avaId); });
}

void ChangeUserAvaDialog::Highlight(int avaId) {
    // Takes the mark off the old picture, so it has to run before `currentId` changes.
    NoticeEffectManager::SetOffHighlight(avatars->Child(currentId));
    // The id may come from stored data, and it picks a child by index: -1, or `avatarCount`
    // itself, falls back to 0.
    currentId = avaId >= 0 && avaId < LoadSource::avatarCount ? avaId : 0;
    NoticeEffectManager::SetHighlight(avatars->Child(currentId), highlightMargin, false, false);
}

void ChangeUserAvaDialog::OnClickChangeAvaBtn() {
    UserAssetManager::Instance->data->avaId = currentId;
    UserProfileDialog::Instance->ChangeUserAvaDisplay();
    Dialog::OnClickCloseDialog();
}

}  // namespace gw
