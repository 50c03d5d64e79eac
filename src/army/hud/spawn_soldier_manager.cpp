/*
 * Refills the stack over time, spends it on spawns and turns every tenth spawn into a bonus point.
 * Cooldown, the spawn button and SpawnAllSoldier meet in OnClickSpawnSoldierBtn, and CountSpawn
 * does the bookkeeping of a successful spawn. Points are traded for more soldiers, which reach the
 * stack when the flying effect is done. In auto play the same click handlers are called by code,
 * without notices or camera moves.
 */
#include "army/hud/spawn_soldier_manager.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/media/music_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/save/owed_reward.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr int maxStackBonus = 10;
constexpr float emptyPlaceOpacity = 0.2f;
constexpr std::array deploySounds{"grenadier_deploy_01", "spacemarine_deploy_radio_02"};

bool IsAuto() {
    return BattleFieldUIManager::Instance->isAuto;
}

}  // namespace

void SpawnSoldierManager::OnCreate() {
    // Comes first because the view updates below and HasBonus read the record.
    data = BattleDataManager::Instance->data;
    spawnSoldierBtn = Find<Button>("spawnSoldierBtn");
    bonusSoldierBtn = Find<Button>("bonusSoldierBtn");
    spawnSoldierBtn->SetOnClick(this, &SpawnSoldierManager::OnClickSpawnSoldierBtn);
    bonusSoldierBtn->SetOnClick(this, &SpawnSoldierManager::OnClickBonusSoldierBtn);
    BattleFieldControl::OnStartGame.Subscribe(this, [this] { StartTask(Cooldown()); });
    SoldierBattleFieldManager::OnChangeSoliderNumber.Subscribe(this, &SpawnSoldierManager::UpdateNumberSoldierView);
    UpdateNumberSoldierView(0);
    UpdateStackView();
    UpdateViewBonusSoldier();
}

Task SpawnSoldierManager::Cooldown() {
    const BattleFieldStats& stats = GameData().battleFieldStats;
    auto* fill = spawnSoldierBtn->Find<Image>("fill");
    float timer = 0;
    while (BattleFieldControl::isGameRunning) {
        // The power-up speeds up the timer rather than shortening the cooldown: with a coefficient
        // of 2, a wait of 4 seconds takes 2.
        timer += Time::Delta() * static_cast<float>(BattleFieldUIManager::Instance->speedUpCoeff);
        fill->SetFillAmount(timer / stats.timeCooldownStackSolider);
        if (timer >= stats.timeCooldownStackSolider) {
            timer = 0;
            // The limit holds for the refill alone. Bonus soldiers can lift the stack above it,
            // and it then stops growing here until enough are spent.
            if (data->currentStackSoldier < stats.maxStackSolider) ++data->currentStackSoldier;
            UpdateStackView();
            if (IsAuto()) OnClickSpawnSoldierBtn();
        }
        co_await NextFrame(Clock::Game);
    }
}

// An empty stack ends the call before the event is raised, while a full field still raises it.
void SpawnSoldierManager::OnClickSpawnSoldierBtn() {
    MusicManager::PlaySound("spawn");
    if (data->currentStackSoldier <= 0) return;
    if (SoldierBattleFieldManager::Instance->SpawnSolider()) {
        CountSpawn();
    } else if (!IsAuto()) {
        MusicManager::PlaySound("05_BackButton");
        NoticeText::ShowFlashText("battle field", "full solider slot");
    }
    OnClickSpawnSoldier.Raise();
}

void SpawnSoldierManager::CountSpawn() {
    --data->currentStackSoldier;
    UpdateStackView();
    MusicManager::PlaySound(Master::RandomInList(deploySounds), {.ignoreIfPlaying = true});
    ParticleSystem::PlayAll(Find("spawnEffect"));
    if (!IsAuto()) BattleFieldControl::LookAtArmy();

    // The first nine spawns stop here. The tenth resets the count and earns one point.
    if (++stackBonus < maxStackBonus) return;
    stackBonus = 0;
    data->currentBonusSoldier = SaturatingAdd(data->currentBonusSoldier, 1);
    if (IsAuto()) OnClickBonusSoldierBtn();
    UpdateViewBonusSoldier();
}

void SpawnSoldierManager::SpawnAllSoldier() {
    // Fixed before the loop, as each spawn shrinks the stack. Comparing with the live value would
    // stop a stack of 7 after 4 spawns.
    const int count = std::min(data->currentStackSoldier, BattleData::soliderPlaceCount);
    for (int spawned = 0; spawned < count; ++spawned) OnClickSpawnSoldierBtn();
}

void SpawnSoldierManager::OnClickBonusSoldierBtn() {
    if (!HasBonus()) return;
    data->currentBonusSoldier -= bonusSoldierSample;
    // Doubled before the reward is made, so the new price is also the number of soldiers given.
    // The first trade takes 2 points for 4 soldiers, and the next takes 4 for 8.
    bonusSoldierSample = SaturatingMultiply(bonusSoldierSample, 2);
    // Holds its own pointer to the record and its own copy of the amount, so later trades don't
    // change what this one pays.
    const OwedReward owed([army = data, soliders = bonusSoldierSample] {
        army->currentStackSoldier = SaturatingAdd(army->currentStackSoldier, soliders);
    });
    MoneyEffect::PlayBonusSoldierEffect(bonusSoldierBtn->GetObject(), spawnSoldierBtn->GetObject(), Guard([this, owed] {
                                            owed.Pay();
                                            OnBonusSoldierDone();
                                        }));
    UpdateViewBonusSoldier();
}

// Runs after the reward is paid. In auto play it deploys the soldiers and tries another trade, a
// chain that ends when the points fall short of the doubled price.
void SpawnSoldierManager::OnBonusSoldierDone() {
    UpdateStackView();
    if (!IsAuto()) return;
    SpawnAllSoldier();
    OnClickBonusSoldierBtn();
}

void SpawnSoldierManager::UpdateStackView() {
    Find<Text>("numberSoldierText")
        ->SetText(fmt::format("{}/{}", data->currentStackSoldier, GameData().battleFieldStats.maxStackSolider));
}

void SpawnSoldierManager::UpdateViewBonusSoldier() {
    bonusSoldierBtn->SetPicture(HasBonus() ? "ui/button_gold" : "ui/button_grey");
    Find<Text>("numberBonusSoldierText")->SetText(fmt::format("{}/{}", data->currentBonusSoldier, bonusSoldierSample));
    auto* fill = bonusSoldierBtn->Find<Image>("fill");
    // With 3 points at a price of 4 the bar goes to 0.75. Points beyond the price are capped at a
    // full bar, and the price starts at 2 and grows, so it is no zero divisor.
    const float share = static_cast<float>(data->currentBonusSoldier) / static_cast<float>(bonusSoldierSample);
    // An earlier fill still under way would pull the bar towards its old share.
    Tween::KillAll(fill);
    TweenManager::TweenFillImageVelocity(fill, std::min(share, 1.0f), 1);
}

void SpawnSoldierManager::UpdateNumberSoldierView(int numberSolider) {
    for (int place = 0; Object * icon : Find("slotSoldierView")->Children()) {
        icon->SetOpacity(place++ < numberSolider ? 1 : emptyPlaceOpacity);
    }
}

}  // namespace gw
