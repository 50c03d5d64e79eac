/*
 * Runs the battle's interface: the speed switch, the exit, the boss and zombie counters, and two
 * helpers that are paid for by watching an ad. Those helpers share one path: a click opens a
 * dialog, OfferForAd ties its second button to an ad, and the ad's callback starts the effect and
 * its countdown. speedUpCoeff and isAuto hold the running effects until their clocks end. The
 * defense gun can be set up only while isAuto is true.
 */
#include "army/hud/battle_field_ui_manager.hpp"

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/hud/spawn_soldier_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/gun_defense_control.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "backend/ads/ad_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr float normalSpeedAlpha = 0.7f;
constexpr float lockedOpacity = 0.5f;

}  // namespace

void BattleFieldUIManager::OnCreate() {
    speedUpBtn = Find<Button>("speedUpBtn");
    autoPlayBtn = Find<Button>("autoPlayBtn");
    defenseBtn = Find<Button>("defenseBtn");
    speedUpBtn->SetOnClick(this, &BattleFieldUIManager::OnClickSpeedUpBtn);
    Find<Button>("pauseBtn")->SetOnClick(this, &BattleFieldUIManager::OnClickExitBtn);
    Find<Button>("speedUpGameplayBtn")->SetOnClick(this, [] {
        // Flips the saved speed: at 1 it asks for double, otherwise for normal.
        BattleFieldControl::ChangeSpeed(PlayerPrefsManager::BattleSpeed() == 1);
    });
    // Kinds count from 0, so this asks for the last one: auto play and the gun stay locked until
    // it is unlocked.
    SetStateSpecialFeature(BattleDataManager::Instance->IsSoliderUnlocked(soliderKindCount - 1));
    BattleFieldControl::OnChangeSpeed.Subscribe(this, &BattleFieldUIManager::ShowSpeed);
    // OnClickDefenseBtn hides the bot, and running out of bullets brings it back.
    GunDefenseControl::OnRunOutOfBullet.Subscribe(this, [this] { Find("bot")->SetActive(true); });
}

void BattleFieldUIManager::HideAllUI() {
    FullSizePanelManager::DisplayAllUI.Raise(false);
}

void BattleFieldUIManager::AnimShowAllUI() {
    FullSizePanelManager::AnimShowAllUI.Raise();
}

void BattleFieldUIManager::UpdateBossStatusText(int seconds) {
    auto* text = Find<ChangeTextLanguageControl>("timeBossComming");
    // Zero or less means that the boss has arrived. Each such call starts the blink again, so a
    // caller should make it once.
    if (seconds > 0) return text->SetText({"battle field", "boss comming", {Master::ConvertSecond(seconds)}});
    text->SetText({"battle field", "boss here"});
    TweenManager::ScaleBlinkEffect(Find("bossStatus"));
}

void BattleFieldUIManager::UpdateZombieAmountText(int left, int total) {
    Find<Text>("zombieNumber/label")->SetText(fmt::format("{}/{}", left, total));
    // The casts keep the fraction: 3 left of 12 fills 0.25, where whole numbers would give 0. The
    // total must be above 0.
    Find<Image>("zombieNumber/fill")->SetFillAmount(static_cast<float>(left) / static_cast<float>(total));
}

void BattleFieldUIManager::SetStateSpecialFeature(bool isReady) {
    for (Button* button : {autoPlayBtn.Get(), defenseBtn.Get()}) {
        button->GetObject()->SetOpacity(isReady ? 1 : lockedOpacity);
        // A locked button still takes clicks, so that it can tell the player why nothing happens.
        // When the features are ready, the lines below assign the real actions.
        button->SetOnClick(this, [] { NoticeText::ShowFlashText("battle field", "unuseable btn"); });
    }
    if (!isReady) return;
    autoPlayBtn->SetOnClick(this, &BattleFieldUIManager::OnClickAutoBtn);
    defenseBtn->SetOnClick(this, &BattleFieldUIManager::OnClickDefenseBtn);
}

void BattleFieldUIManager::ShowSpeed(bool isSpeedUp) {
    Find<Button>("speedUpGameplayBtn")->SetAlpha(isSpeedUp ? 1 : normalSpeedAlpha);
    Find<Text>("speedUpGameplayBtn/label")->SetText(isSpeedUp ? "x2" : "x1");
}

void BattleFieldUIManager::OnClickExitBtn() {
    MusicManager::PlaySound("01_ClickNext");
    Dialog::OpenNormalSmallDialog([this] {
        NormalSmallDialog::Instance->SetupExitBattleScene();
        // Leaves without calling EndGame, so no result is shown and no victory is booked.
        NormalSmallDialog::Instance->mainBtn->SetOnClick(this, [] {
            Dialog::OnClickCloseDialog();
            LoadSceneManager::LoadScene(SceneName::WorldMap);
        });
    });
}

void BattleFieldUIManager::OnClickSpeedUpBtn() {
    MusicManager::PlaySound("01_ClickNext");
    Dialog::OpenNormalSmallDialog([this] {
        NormalSmallDialog::Instance->SetupSpeedUpSpawnArmies();
        OfferForAd(&BattleFieldUIManager::RunSpeedUp);
    });
}

void BattleFieldUIManager::OnClickAutoBtn() {
    MusicManager::PlaySound("01_ClickNext");
    Dialog::OpenNormalSmallDialog([this] {
        NormalSmallDialog::Instance->SetupAutoSpawnAndCombinenArmies();
        OfferForAd(&BattleFieldUIManager::RunAuto);
    });
    // The guiding finger moves on to the defense button at the click itself, whether or not the ad
    // is watched.
    if (NoticeEffectManager::CheckEffect(NoticeType::focusFingerCV, autoPlayBtn->GetObject())) {
        NoticeEffectManager::SetOffFingerPointerCV(autoPlayBtn->GetObject());
        NoticeEffectManager::SetFingerPointerCV(defenseBtn->GetObject());
    }
}

void BattleFieldUIManager::OnClickDefenseBtn() {
    // Without auto play running, the click gets an explanation instead of the gun.
    if (!isAuto) return Dialog::OpenNormalSmallDialog([] { NormalSmallDialog::Instance->SetupCannotOpenDefense(); });
    GunDefenseControl::Instance->SetupGunDefense();
    defenseBtn->SetInteractable(false);
    Find("bot")->SetActive(false);
    NoticeEffectManager::SetOffFingerPointerCV(defenseBtn->GetObject());
}

// Takes the effect as a member pointer, so both offers share the ad handling. It writes to the
// dialog's second button, so it is called from the callback that sets the dialog up.
void BattleFieldUIManager::OfferForAd(void (BattleFieldUIManager::*run)()) {
    NormalSmallDialog::Instance->secondBtn->SetOnClick(this, [this, run] {
        MusicManager::PlaySound("01_ClickNext");
        AdManager::ShowRewardAd(Guard([this, run] {
            // Closed before the effect starts: an open dialog holds game time at 0, and the
            // effect's countdown runs on that clock.
            Dialog::OnClickCloseDialog();
            (this->*run)();
        }));
    });
}

void BattleFieldUIManager::RunSpeedUp() {
    const BattleFieldStats& stats = GameData().battleFieldStats;
    speedUpCoeff = stats.speedUpSpawnAdsCoeff;
    // The coefficient holds until the clock's last callback puts it back to 1.
    CountDown(speedUpClock, speedUpBtn, stats.speedUpTime, [this] { speedUpCoeff = 1; });
}

void BattleFieldUIManager::RunAuto() {
    isAuto = true;
    SpawnSoldierManager::Instance->SpawnAllSoldier();
    SpawnSoldierManager::Instance->OnClickBonusSoldierBtn();
    // Comes last, so that the upgrade can take in the soldiers just spawned.
    SoldierBattleFieldManager::Instance->UpgradeAllAvailableSoliders();
    CountDown(autoPlayClock, autoPlayBtn, GameData().battleFieldStats.autoPlayTime, [this] { isAuto = false; });
}

// Locks the button and shows its timer for the given seconds of game time, then unlocks it and
// calls onDone. While the lock holds, the player cannot start the same clock a second time.
void BattleFieldUIManager::CountDown(ClockManager& clock, Button* button, int seconds, Action onDone) {
    const auto setRunning = [button](bool isRunning) {
        button->SetInteractable(!isRunning);
        button->Find("timer")->SetActive(isRunning);
    };
    const auto tick = [button](int left) { button->Find<Text>("timer/label")->SetText(fmt::format("{}s", left)); };
    setRunning(true);
    // The callbacks outlive this call, so they hold copies of the button pointer, setRunning and
    // onDone; references to these locals would dangle.
    clock.StartClockDown(seconds, Clock::Game, tick, [setRunning, onDone] {
        setRunning(false);
        onDone();
    });
}

}  // namespace gw
