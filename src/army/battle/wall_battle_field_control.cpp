/*
 * Builds the wall piece by piece, then keeps its health, its pictures and its healing in step.
 * Creation places the pieces hidden and fills WallHealth; the opening show calls the two build
 * tasks in turn. From OnStartGame to OnEndGame a task heals once a second, while BeAttack takes
 * blows and reports the defeat when health reaches zero. Every change of health goes through
 * UpdateHp, which redraws the bar and all the pieces.
 */
#include "army/battle/wall_battle_field_control.hpp"

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/routines.hpp"
#include "economy/buildings/construction_site.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/particle_system.hpp"

namespace gw {
namespace {

constexpr float siteSeconds = 0.5f;
constexpr int hammerStrikes = 3;
constexpr float groupGapSeconds = 0.3f;

}  // namespace

void WallBattleFieldControl::OnCreate() {
    canvas = Find("wallPanel");
    fillHpImage = Find<Image>("wallHp/fill");
    hpText = Find<Text>("wallHp/label");
    PlacePieces();
    // Comes after the lookups and PlacePieces, because it ends in UpdateHp, which writes to the
    // bar and gives each piece its first picture.
    InitWallInfor();
    BattleFieldControl::OnStartGame.Subscribe(this, &WallBattleFieldControl::OnStartGame);
    BattleFieldControl::OnEndGame.Subscribe(this, &WallBattleFieldControl::OnEndGame);
}

void WallBattleFieldControl::PlacePieces() {
    for (const auto& planned : BattlePlan::Get().wallGroups) {
        auto& group = groups.emplace_back();
        for (const BattlePlan::WallPiece& piece : planned) {
            auto* sprite = Instantiate<Sprite>("battle/wall_piece", GetObject());
            // Hidden until BuildPiece's callback enables it, though it already has its place.
            sprite->SetEnabled(false);
            sprite->GetObject()->SetPosition(piece.position);
            Master::SortOnMap(sprite->GetObject());
            group.push_back({sprite, LoadFrames(piece.picture)});
        }
    }
}

void WallBattleFieldControl::InitWallInfor() {
    const BattleDataManager& army = *BattleDataManager::Instance;
    // The tanks' hit points are part of the wall's: 500 for the wall and 300 for the tanks make
    // 800. currentHp is not named here, so its default initialiser copies hp and the wall starts
    // full.
    health = {.hp = SaturatingAdd(SaturateToInt(army.GetHpWall()), army.GetTotalHeavyTankHp()),
              .armor = army.GetArmorWall(),
              .recoveryHpPerSecond = GameData().wallStats.healRecovery,
              .totalRecoveryHp = ResourcesDataManager::TotalIron()};
    Find<Text>("wallRecovery/label")->SetText(fmt::format("+{}", health.recoveryHpPerSecond));
    Find<Text>("wallArmor/label")->SetText(std::to_string(health.armor));
    UpdateHp();
}

Task WallBattleFieldControl::BuildTheFirstClass() {
    // All the gate's pieces start together, and the wait below watches only the first. The plan
    // must therefore have a first group with at least one piece.
    for (const Piece& piece : groups.front()) StartTask(BuildPiece(piece, hammerStrikes));
    while (!groups.front().front().sprite->IsEnabled()) co_await NextFrame();
}

Task WallBattleFieldControl::BuildOtherClasses() {
    // Starts at 1, since group 0 is the gate. The groups are started 0.3 seconds apart without
    // waiting for one to finish, so their building may overlap.
    for (int order = 1; order < std::ssize(groups); ++order) {
        co_await RealSeconds(groupGapSeconds);
        for (const Piece& piece : groups[order]) StartTask(BuildPiece(piece, 0));
    }
}

// The piece is taken by value, so the coroutine keeps its own copy across the wait.
Task WallBattleFieldControl::BuildPiece(Piece piece, int strikes) {
    Object* object = piece.sprite->GetObject();
    const Handle<AnimBuildTwControl> site =
        BuildConstructionControl::SetAnimBuild(object->Find("plot"), *object->GetOrder());
    if (strikes > 0) co_await RealSeconds(siteSeconds);
    site->AnimBuild(strikes, [sprite = piece.sprite] { sprite->SetEnabled(true); });
}

void WallBattleFieldControl::BeAttack(int damage) {
    // A fallen wall ignores further blows, so the dust and the defeat below come once.
    if (health.IsBroken()) return;
    health.BeAttack(damage);
    UpdateHp();
    if (!health.IsBroken()) return;
    for (const auto& group : groups) {
        for (const Piece& piece : group) piece.sprite->Find<ParticleSystem>("dust")->Play();
    }
    BattleFieldControl::EndGame(false);
}

void WallBattleFieldControl::UpdateHp() {
    const float share = static_cast<float>(health.currentHp) / static_cast<float>(health.hp);
    // Exactly half still counts as intact: of 400 points, 200 keeps the green bar and 199 turns it
    // red.
    const bool isDamaged = share < 0.5f;
    fillHpImage->SetFillAmount(share);
    fillHpImage->SetPicture(isDamaged ? "ui/fill_red" : "ui/fill_green");
    hpText->SetText(fmt::format("{}/{}", health.currentHp, health.hp));
    for (const auto& group : groups) {
        // The bool serves as an index: 0 for intact, 1 for damaged. A broken wall takes 2,
        // whatever its share.
        for (const Piece& piece : group) piece.sprite->SetPicture(piece.states.at(health.IsBroken() ? 2 : isDamaged));
    }
}

Task WallBattleFieldControl::RecoveryHealth() {
    // Ends when the iron runs out, not when the wall is full: at full health a round heals 0 and
    // uses no iron, and the loop stays ready for the next blow.
    while (health.recoveryHp < health.totalRecoveryHp) {
        health.Recover();
        UpdateHp();
        co_await Seconds(1);
    }
}

void WallBattleFieldControl::OnStartGame() {
    canvas->SetActive(true);
    recoveryHealth = StartTask(RecoveryHealth());
}

void WallBattleFieldControl::OnEndGame() {
    // Healing stops first, so the iron used is final when it is taken from the city in one sum.
    recoveryHealth.Stop();
    ResourcesDataManager::SubtractIron(health.recoveryHp);
}

}  // namespace gw
