/*
 * Keeps the state of a match and decides when it ends. InitGame fixes the stakes, StartGame opens
 * the scoring, and kills reported by the zombies' static events go through Score. The match ends
 * when no living zombie is left or when the player stays away too long. Other parts follow through
 * the static events, which are raised after the state they read has been updated.
 */
#include "army/hunt/zombie_hunt_scene_control.hpp"

#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_world_space.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/time/world_clock_manager.hpp"

namespace gw {
namespace {

constexpr int maxSecondsAway = 10;

}  // namespace

void ZombieHuntSceneControl::OnCreate() {
    HuntedZombieControl::OnShootHead.Subscribe(this,
                                               [this](bool isUser) { Score(isUser, &hunt::PlayerInfor::ShotOnHead); });
    HuntedZombieControl::OnShootBody.Subscribe(this, [this](bool isUser, bool gotKill) {
        // A body shot that leaves the zombie alive brings no points.
        if (gotKill) Score(isUser, &hunt::PlayerInfor::ShotOnBody);
    });
    GameController::OnBackToTheGame.Subscribe(this, &ZombieHuntSceneControl::CheckOutGame);
}

void ZombieHuntSceneControl::InitGame() {
    MusicManager::PlaySound("08_Airplane");
    // Winnings that are still in the air count toward the new stakes.
    OwedReward::SettleAll();
    userInfor = competitorInfor = {};
    for (int option = 0; option < hunt::betOptionCount; ++option) {
        rewardValues[option] = hunt::StakeOf(UserAssetManager::Currencies(), option);
    }
    OnInitGame.Raise();
}

void ZombieHuntSceneControl::StartGame() {
    isHunting = true;
    OnStartGame.Raise();
}

void ZombieHuntSceneControl::Score(bool isUser, void (hunt::PlayerInfor::*kill)()) {
    // A shot can still be in the air when a match is lost for being away.
    if (!isHunting) return;
    ((isUser ? userInfor : competitorInfor).*kill)();
    OnScoreChange.Raise();
    // The zombie counts as dead before its event is raised, so the last kill leaves the list
    // empty. A tie, such as 12 to 12, goes to the player.
    if (ZombieHuntWorldSpace::Instance->Living().empty()) EndGame(userInfor.point >= competitorInfor.point);
}

void ZombieHuntSceneControl::CheckOutGame() {
    if (!isHunting || WorldClockManager::offlineSecond <= maxSecondsAway) return;
    userInfor = competitorInfor = {};
    OnScoreChange.Raise();
    // Passed as a loss outright, because the cleared scores of 0 to 0 would count as a win under
    // the tie rule.
    EndGame(false);
}

void ZombieHuntSceneControl::EndGame(bool isWin) {
    // Cleared before the event, so nothing that its listeners set off can score or end the match
    // twice.
    isHunting = false;
    OnEndGame.Raise(isWin);
}

}  // namespace gw
