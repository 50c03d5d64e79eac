/*
 * Carries a battle from its opening show to its decision. Creation copies the chosen round,
 * prepares its pictures and ties game time to the dialogs; the show then builds the wall, looks at
 * the zombies, brings in the army and raises OnStartGame. EndGame passes on the first outcome
 * reported and drops later ones. Pausing, speed changes and teardown all meet in Time::scale. A
 * second component, apart from that flow, lays the ground and limits the camera according to the
 * battle plan.
 */
#include "army/battle/battle_field_control.hpp"

#include <memory>
#include <utility>

#include "army/battle/battle_plan.hpp"
#include "army/battle/wall_battle_field_control.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/heavy_tank_battle_field_manager.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

/// Toward the zombies, so that the first shots land in sight and clear of the top bar.
constexpr Vec2 armyView{0.9f, 1.9f};
constexpr float armyViewSize = 13;
constexpr float showPauseSeconds = 1;
/// The ground for each kind of boss: 0 desert, 1 ruined town, 2 toxic marsh.
constexpr std::array<int, zombieKindCount> fieldOfBoss{0, 0, 0, 1, 1, 0, 0, 2, 2, 1, 1, 1, 1, 0, 1, 2, 1, 2, 2, 2};

/// The pages of all that the round is to show, decoded while the loading panel still covers the field rather than in
/// the frames of play that first show them: the fielded units and the recruits that the player deploys, the round's
/// zombies, the shots, the wall's building site, and the interface, which the show hides at first.
void PrepareRound(const RoundData& round, const BattleData& army) {
    PreparePictures("soldiers/0/");
    for (const int id : army.listOrderSolidersInBattle) {
        if (id != BattleData::emptyPlace) PreparePictures(fmt::format("soldiers/{}/", id));
    }
    for (const int order : army.listOrderHeavyTanksInBattle) {
        // The list holds positions in listHeavyTanksData, not ids, so the picture folder takes one
        // more lookup.
        PreparePictures(fmt::format("tanks/{}/", army.listHeavyTanksData.at(order)->id));
    }
    PreparePictures(fmt::format("zombies/{}/", round.bossData.id));
    for (const TurnData& wave : round.listTurnData) {
        for (const ZombieCount& entry : wave.listZombies) {
            PreparePictures(fmt::format("zombies/{}/", entry.zombieData.id));
        }
    }
    for (const std::string_view name : {"combat/", "city/site", "city/hammer/", "ui/"}) PreparePictures(name);
}

Task MoveCamera(Vec2 to) {
    // The callback shares ownership of the flag, so it can still write to it if this coroutine is
    // gone before the camera arrives.
    const auto arrived = std::make_shared<bool>(false);
    CameraController::MoveMap(to, CameraController::focusVelocity, [arrived] { *arrived = true; });
    while (!*arrived) co_await NextFrame();
}

}  // namespace

void BattleFieldControl::OnCreate() {
    isGameRunning = false;
    roundData = BattleDataManager::Instance->Round();
    PrepareRound(roundData, *BattleDataManager::Instance->data);
    Dialog::OnTheFirstDialogOpen.Subscribe(this, PauseGame);
    Dialog::OnAllDialogsClose.Subscribe(this, UnPauseGame);
}

void BattleFieldControl::OnDestroy() {
    isGameRunning = false;
    // The scale is global and outlives the battle: left at 0 or 2, it would freeze or hurry the
    // next scene.
    Time::scale = 1;
}

void BattleFieldControl::PauseGame() {
    Time::scale = 0;
}

void BattleFieldControl::UnPauseGame() {
    Time::scale = PlayerPrefsManager::BattleSpeed();
}

void BattleFieldControl::ChangeSpeed(bool isSpeedUp) {
    PlayerPrefsManager::SetBattleSpeed(isSpeedUp ? 2 : 1);
    // Behind an open dialog the new speed is only saved; closing the last dialog applies it
    // through UnPauseGame. Setting it here regardless would start the battle moving again under
    // the dialog.
    if (!Dialog::IsOpenDialog()) UnPauseGame();
    OnChangeSpeed.Raise(isSpeedUp);
}

void BattleFieldControl::EndGame(bool isWin) {
    // The exchange returns the old value, so the first caller goes on and later ones leave. If the
    // wall falls just after a victory was declared, the victory stands. Testing isGameRunning
    // would not do, as it is also false before the start.
    if (std::exchange(Instance->isDecided, true)) return;
    isGameRunning = false;
    OnEndGame.Raise(isWin);
}

void BattleFieldControl::LookAtArmy() {
    CameraController::MoveMap(armyView);
}

void BattleFieldControl::FrameBattle() {
    CameraController::ZoomCameraSize(armyViewSize);
}

Task BattleFieldControl::StartShow() {
    ChangeSpeed(false);
    BattleFieldUIManager::HideAllUI();
    co_await RealSeconds(showPauseSeconds);
    co_await WallBattleFieldControl::Instance->BuildTheFirstClass();
    // Started but not awaited, so the rest of the wall rises while the camera is already on its
    // way to the zombies.
    StartTask(WallBattleFieldControl::Instance->BuildOtherClasses());

    co_await MoveCamera(BattlePlan::Get().walkFrom);
    ZombieBattleFieldManager::Instance->StartRound(roundData);
    co_await RealSeconds(showPauseSeconds);
    co_await MoveCamera(armyView);
    FrameBattle();

    co_await SpawnArmies();
    BattleFieldUIManager::AnimShowAllUI();
    // Set before the event, so that subscribers to OnStartGame already find the battle running.
    // SpawnArmies has ended by then, which means that no soldier is still being summoned.
    isGameRunning = true;
    OnStartGame.Raise();
}

Task BattleFieldControl::SpawnArmies() {
    const std::shared_ptr<BattleData> army = BattleDataManager::Instance->data;
    for (const int order : army->listOrderHeavyTanksInBattle) {
        HeavyTankBattleFieldManager::Instance->SpawnHeavyTank(order, true);
    }
    for (int slot = 0; slot < BattleData::soliderPlaceCount; ++slot) {
        const int id = army->listOrderSolidersInBattle[slot];
        if (id != BattleData::emptyPlace) SoldierBattleFieldManager::Instance->SpawnSolider(id, slot, true);
    }
    while (SoldierBattleFieldManager::Instance->IsAnySummoning()) co_await NextFrame(Clock::Game);
}

void MapBattleFieldControl::OnCreate() {
    const BattlePlan& plan = BattlePlan::Get();
    const int bossId = BattleDataManager::Instance->Round().bossData.id;
    // The boss's id indexes the table, and the result picks the picture: boss 7 gives 2, the third
    // entry of plan.fields. The id must be below zombieKindCount.
    Find<Sprite>("")->SetPicture(plan.fields.at(fieldOfBoss[bossId]));
    GetObject()->SetPosition(plan.fieldCentre);
    const Vec2 half = plan.fieldSize / 2.0f;
    // The bounds are two opposite corners: a centre of (1, 2) and a size of (20, 10) give (-9, -3)
    // and (11, 7).
    Camera::Instance->Find<TouchCamera>("")->bounds = {plan.fieldCentre - half, plan.fieldCentre + half};
}

}  // namespace gw
