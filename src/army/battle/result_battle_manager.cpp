/*
 * Turns the end of a battle into records, rewards and a result panel. OnEndGame books a victory at
 * once, then starts a delayed show that opens the victory or the defeat panel. Both panels finish
 * in ShowButtons, which prices the next battle and reveals the ways on. The booked rewards, the
 * debt for them and hasNextRound carry over from booking to the show.
 */
#include "army/battle/result_battle_manager.hpp"

#include "army/battle/battle_field_control.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/rewards_view.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

constexpr float resultDelaySeconds = 1;
constexpr float payoutDelaySeconds = 0.5f;
constexpr float tipGapSeconds = 0.1f;
constexpr float tipOpenSeconds = 0.05f;
constexpr float raysSecondsPerTurn = 20;
constexpr float unavailableOpacity = 0.5f;

void Exit() {
    MusicManager::PlaySound("05_BackButton");
    LoadSceneManager::LoadScene(SceneName::WorldMap);
}

}  // namespace

void ResultBattleManager::OnCreate() {
    Find<Button>("victoryExitBtn")->SetOnClick(this, Exit);
    Find<Button>("defeatExitBtn")->SetOnClick(this, Exit);
    Find<Button>("victoryNextBtn")->SetOnClick(this, &ResultBattleManager::OnClickNext);
    // A defeat skips BookVictory, so the chosen level is unchanged and this starts the same round
    // again.
    Find<Button>("defeatTryAgainBtn")->SetOnClick(this, [] { BattleDataManager::Instance->StartBattle(); });
    BattleFieldControl::OnEndGame.Subscribe(this, &ResultBattleManager::OnEndGame);
}

void ResultBattleManager::OnEndGame(bool isWin) {
    // Booked before the first wait, so the records and the owed cards do not depend on the player
    // staying to see the panel.
    if (isWin) BookVictory();
    StartTask(ShowResult(isWin));
}

void ResultBattleManager::BookVictory() {
    BattleDataManager& army = *BattleDataManager::Instance;
    rewards = army.rewards;
    owed = OweCards(rewards, army.RewardCoeff());
    // Both kill records need the level just beaten, so they come before UpdateRoundDetailOnNext
    // moves the manager on to the next round. The rewards are copied above for the same reason.
    RecordManager::UpdateKillZombieRecord(army.zombieLevel, army.levelOfDifficult);
    MissionDataManager::KillZombie(army.zombieLevel);
    hasNextRound = army.HasNextRound();
    if (hasNextRound) army.UpdateRoundDetailOnNext();
}

Task ResultBattleManager::ShowResult(bool isWin) {
    co_await RealSeconds(resultDelaySeconds);
    BattleFieldControl::ChangeSpeed(false);
    BattleFieldUIManager::HideAllUI();
    Find("resultPanel")->SetActive(true);
    StartTask(isWin ? ShowVictoryPanel() : ShowDefeatPanel());
}

Task ResultBattleManager::ShowVictoryPanel() {
    MusicManager::PlaySound("reward_chapter_complete");
    Object* panel = Find("victoryPanel");
    panel->SetActive(true);
    TweenManager::ScaleBlinkEffect(Find("victoryImage"));
    TweenManager::Rotate(Find("rays"), raysSecondsPerTurn);
    ParticleSystem::PlayAll(panel);
    co_await RealSeconds(payoutDelaySeconds);

    const int coeff = BattleDataManager::Instance->RewardCoeff();
    auto* rewardsView = Find<RewardsView>("rewardsView");
    rewardsView->SetupRewards(rewards, true);
    rewardsView->MultipleRewardValue(static_cast<float>(coeff));
    co_await EndOfFrame();  // The icons fly from where layout puts them.
    // The cards are claimed only if Take returns true, which ties the payout to the debt that
    // BookVictory set up.
    if (owed.Take()) rewardsView->ClaimAllReward(coeff);
    // The button is merely dimmed and still takes clicks; OnClickNext then answers with a notice.
    Find("victoryNextBtn")->SetOpacity(CanGoNext() ? 1 : unavailableOpacity);
    ShowButtons(panel);
}

Task ResultBattleManager::ShowDefeatPanel() {
    MusicManager::PlaySound("sfx_zombieswarm");
    Object* panel = Find("defeatPanel");
    panel->SetActive(true);
    TweenManager::ScaleBlinkEffect(Find("defeatImage"));
    TweenManager::ScaleBlinkEffect(Find("defeatText"));
    for (Object* tip : Find("tipViews")->Children()) {
        co_await RealSeconds(tipGapSeconds);
        TweenManager::TweenScaleY(tip, 1, tipOpenSeconds);
        // The buttons come in with the first tip, while the others are still opening. The layout
        // therefore needs at least one tip, or the defeat panel would offer no way on.
        if (tip->SiblingIndex() == 0) ShowButtons(panel);
    }
}

void ResultBattleManager::ShowButtons(Object* panel) {
    // Looked up inside the given panel, so the victory and defeat panels must use the same child
    // names. After a victory with a next round, the price is for that round.
    panel->Find<Text>("energyCost/label")->SetText(BattleDataManager::Instance->EnergyForRound().DisplayNumber());
    Object* buttons = panel->Find("buttons");
    buttons->SetActive(true);
    for (Object* button : buttons->Children()) TweenManager::ScaleBlinkEffect(button);
}

bool ResultBattleManager::CanGoNext() const {
    // Once a victory has moved the level on, zombieLevel is already the next round's, so this asks
    // about the battle that the button would start. Without a next round the flag stays false.
    return hasNextRound && BattleDataManager::IsAvailableAttack(BattleDataManager::Instance->zombieLevel);
}

void ResultBattleManager::OnClickNext() {
    if (!CanGoNext()) return NoticeText::ShowFlashText("battle field", "cannot attack");
    BattleDataManager::Instance->StartBattle();
}

}  // namespace gw
