/*
 * Shows another player's profile and takes the player to visit their city. ShowPlayerProfile
 * blanks the view, asks for the profile and fills it in, with a placeholder when no real one
 * comes; Visit reads the city first and changes scene only if it could be read. Both answers may
 * come late, so each compares its id with the shared `currentPlayerId`, which the visited scene
 * then reads too.
 */
#include "social/players/player_profile_dialog.hpp"

#include "core/app/internet_checker.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/players/profile_view.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {

void Dialog::OpenPlayerProfileDialog(const std::string& playerId, const std::string& playerName, int avaId,
                                     Action onSetup, Action onClose) {
    PlayerProfileDialog* dialog = PlayerProfileDialog::Instance;
    // The lambda copies the id and the name, so it does not depend on the caller's strings.
    OpenDialog(dialog, "get_reward_money", {[=] { dialog->ShowPlayerProfile(playerId, playerName, avaId); }, onSetup},
               {onClose});
}

void PlayerProfileDialog::OnCreate() {
    DialogBase::OnCreate();
    view = Find<ProfileView>("profile");
    visitBtn = Find<Button>("visitBtn");
    visitBtn->SetOnClick(this, [this] { Visit(); });
}

void PlayerProfileDialog::ShowPlayerProfile(const std::string& id, const std::string& name, int avaId) {
    // A player shown as they were met with may be read in full this time.
    if (std::exchange(PlayerProfileManager::Instance->currentPlayerId, id) == id && isShowingReal) return;
    isShowingReal = false;
    view->ShowBlank();
    visitBtn->SetActive(false);
    const auto show = [this, id, name, avaId](bool isReal, const PlayerProfileData& profile) {
        // If player B is opened while A's answer is on its way, A's answer is dropped.
        if (id != PlayerProfileManager::Instance->currentPlayerId) return;
        isShowingReal = isReal;
        view->Show(isReal ? profile : PlayerProfileManager::DressPlaceholder(id, name, avaId));
        visitBtn->SetActive(true);
    };
    PlayerProfileManager::GetPlayerProfile(id, Guard(show));
}

void PlayerProfileDialog::Visit() {
    if (isReadingCity) return;
    MusicManager::PlaySound("sfx_pave");
    isReadingCity = true;
    const std::string id = PlayerProfileManager::Instance->currentPlayerId;
    const auto go = [this, id](const PlayerProfileData&, const PlayerMapData* city) {
        // Reset ahead of the checks below, so an answer that is dropped still lets the next tap
        // through.
        isReadingCity = false;
        if (id != PlayerProfileManager::Instance->currentPlayerId || !IsShown()) return;
        if (!city) {
            StartTask(SayCityUnread(id));
            return;
        }
        Dialog::CloseAllCurrentDialogs();
        LoadSceneManager::LoadScene(SceneName::OtherUserMap);
    };
    PlayerProfileManager::GetPlayerMap(id, Guard(go));
}

Task PlayerProfileDialog::SayCityUnread(std::string id) {
    co_await Until([] { return InternetChecker::isAvailableNw; });
    // The wait for the network may be long, so the player and the dialog are checked again after
    // it.
    if (id == PlayerProfileManager::Instance->currentPlayerId && IsShown()) {
        NoticeText::ShowFlashText("login", "unreachable");
    }
}

}  // namespace gw
