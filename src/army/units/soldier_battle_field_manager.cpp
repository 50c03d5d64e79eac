/*
 * Keeps three views of the soldiers in step: `listSoliders` by type, `slotData` by place, and the
 * saved order in `data`. A soldier enters through `SpawnSolider`, which fills all three, and
 * `OnReady` follows when its summoning is over. A merge takes two of a type out through
 * `RemoveSoliderOnBattle` and spawns one of the next type, or asks for a heavy tank when there is
 * no next type. In auto mode `OnReady` starts merges by itself, and each merge calls for new
 * recruits.
 */
#include "army/units/soldier_battle_field_manager.hpp"

#include <algorithm>

#include "army/battle/battle_animation.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/hud/profile_board.hpp"
#include "army/hud/spawn_soldier_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/heavy_tank_battle_field_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {
namespace {

/// Just over the guide's darkening.
constexpr int raisedGlowOrder = 6;
constexpr int raisedSoliderOrder = 7;
constexpr int glowOrder = 3;

}  // namespace

void SoldierBattleFieldManager::OnCreate() {
    data = BattleDataManager::Instance->data;
    // The children are taken by index, so the layout must hold at least as many places as
    // `slotData`, in the order of the battle plan.
    for (int slot = 0; slot < std::ssize(slotData); ++slot) {
        Object* place = GetObject()->Child(slot);
        place->SetPosition(BattlePlan::Get().soldierSlots[slot]);
        slotData[slot] = {place->Find("stand"), place->Find("glow")};
    }
    // Gives the places their normal layers and drawing orders from the start, the same state that
    // ends a `RaisePair`.
    LowerAll();
}

bool SoldierBattleFieldManager::IsAnySummoning() const {
    return std::ranges::any_of(slotData, [](const SlotData& slot) { return slot.solider && !slot.solider->IsReady(); });
}

bool SoldierBattleFieldManager::IsUpgradeable(int id) const {
    return std::ranges::count_if(SolidersOf(id), [](const auto& solider) { return solider->IsReady(); }) > 1;
}

bool SoldierBattleFieldManager::SpawnSolider() {
    const auto free = std::ranges::find_if(slotData, [](const SlotData& slot) { return !slot.solider; });
    // The distance from the start is the slot index: with places 0 and 1 taken and 2 empty, the
    // recruit goes to 2.
    if (free == slotData.end()) return false;
    SpawnSolider(0, static_cast<int>(free - slotData.begin()), false);
    return true;
}

void SoldierBattleFieldManager::SpawnSolider(int id, int slot, bool isInit) {
    SoliderBattleFieldControl* solider = pool.Take(slotData[slot].stand);
    listSoliders[id].emplace_back(solider);
    solider->SetupArmy(id, slot, [this, solider] { OnReady(solider); });
    // Two of a kind merge into the next, which is then ready to show.
    if (id + 1 < soliderKindCount) PreparePictures(fmt::format("soldiers/{}/", id + 1));
    SetSlot(slot, solider);
    OnSoliderSpawn.Raise(id);
    // Type 0 is the plain recruit, which comes too often to be worth a profile; returning soldiers
    // and auto mode show none either.
    if (id != 0 && !isInit && !BattleFieldUIManager::Instance->isAuto) {
        ProfileBoard::Instance->ViewSoliderProfile(*solider);
    }
}

void SoldierBattleFieldManager::OnReady(SoliderBattleFieldControl* solider) {
    const int id = solider->Id();
    // The glow is brought up to date before a possible auto merge, since that merge removes
    // soldiers and updates the glows again on its own.
    UpdateUpgradeStatusListSolidersSlot(id);
    if (BattleFieldUIManager::Instance->isAuto && IsUpgradeable(id)) UpgradeSolider(solider, false);
    OnSoliderReady.Raise(id);
}

void SoldierBattleFieldManager::UpgradeSolider(SoliderBattleFieldControl* solider, bool isUpgradedAtThisSolider) {
    MusicManager::PlaySound("merge", {.ignoreIfPlaying = true});
    const int id = solider->Id();
    // The list runs from oldest to newest, so the partner is entry 0 unless that is the soldier
    // itself, and then it is entry 1. With A, B, C on the field, merging C takes A, and merging A
    // takes B. With fewer than two of the type, `at` throws.
    SoliderBattleFieldControl* partner = SolidersOf(id).at(SolidersOf(id).front() == solider ? 1 : 0);
    // The place is read before either soldier is removed, because the merged one must stand in it.
    const int slot = (isUpgradedAtThisSolider ? solider : partner)->Slot();
    RemoveSoliderOnBattle(partner);
    RemoveSoliderOnBattle(solider);
    if (id + 1 < soliderKindCount) {
        SpawnSolider(id + 1, slot, false);
    } else {
        HeavyTankBattleFieldManager::Instance->RandomNewTank();
    }
    // A merge empties two places and refills at most one, so there is room for a recruit.
    if (BattleFieldUIManager::Instance->isAuto) SpawnSoldierManager::Instance->SpawnAllSoldier();
}

void SoldierBattleFieldManager::UpgradeAllAvailableSoliders() {
    // Runs from the highest type down, so that what one pass makes is not merged again in the same
    // call: two of type 2 become one of type 3, whose turn is already over.
    for (int id = soliderKindCount - 1; id >= 0; --id) {
        while (IsUpgradeable(id) && SolidersOf(id).front()->IsReady()) UpgradeSolider(SolidersOf(id).front(), true);
    }
}

void SoldierBattleFieldManager::RemoveSoliderOnBattle(SoliderBattleFieldControl* solider) {
    // It leaves its list first, so that the glow update at the end counts only those that remain.
    // Of three ready soldiers, removing one leaves two and the glow stays; removing another puts
    // it out.
    std::erase(listSoliders[solider->Id()], solider);
    solider->RemoveTheArmyOnBattleField();
    pool.Release(solider);
    SetSlot(solider->Slot(), nullptr);
    UpdateUpgradeStatusListSolidersSlot(solider->Id());
}

void SoldierBattleFieldManager::SetSlot(int slot, SoliderBattleFieldControl* solider) {
    slotData[slot].solider = solider;
    // A new occupant starts without a glow; `UpdateUpgradeStatusListSolidersSlot` lights it once a
    // merge is possible.
    slotData[slot].glow->SetActive(false);
    data->listOrderSolidersInBattle[slot] = solider ? solider->Id() : BattleData::emptyPlace;
    const auto taken = std::ranges::count_if(slotData, [](const SlotData& place) { return place.solider != nullptr; });
    OnChangeSoliderNumber.Raise(static_cast<int>(taken));
}

void SoldierBattleFieldManager::UpdateUpgradeStatusListSolidersSlot(int id) {
    const bool canMerge = IsUpgradeable(id);
    for (const auto& solider : SolidersOf(id)) {
        Object* glow = slotData[solider->Slot()].glow;
        // A glow that is already right is left alone, so its loop does not start over each time
        // another soldier of the type gets ready.
        if (glow->IsActiveSelf() == canMerge) continue;
        glow->SetActive(canMerge);
        auto* sprite = glow->Get<Sprite>();
        if (canMerge) sprite->StartTask(BattleAnimation::Loop(sprite, LoadFrames("combat/merge")));
    }
}

void SoldierBattleFieldManager::RaisePair(int id) {
    // Needs two of the type on the field, or `at` throws. These are the same two that a merge of
    // the oldest would take.
    for (int index = 0; index < 2; ++index) {
        const SlotData& slot = slotData[SolidersOf(id).at(index)->Slot()];
        slot.stand->SetLayer(Layer::UI);
        slot.glow->SetLayer(Layer::UI);
        slot.stand->SetOrder(raisedSoliderOrder);
        slot.glow->SetOrder(raisedGlowOrder);
    }
}

void SoldierBattleFieldManager::LowerAll() {
    for (const SlotData& slot : slotData) {
        slot.stand->SetLayer(Layer::Armies);
        // Among the armies the order depends on where a stand is on the map, so it is worked out
        // anew in place of the fixed raised one.
        Master::SortOnMap(slot.stand);
        slot.glow->SetLayer(Layer::Map);
        slot.glow->SetOrder(glowOrder);
    }
}

}  // namespace gw
