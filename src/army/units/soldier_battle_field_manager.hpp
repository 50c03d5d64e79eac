#pragma once

#include <array>
#include <vector>

#include "army/roster/battle_data.hpp"
#include "army/units/armies_battle_field_control.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// The twelve places of the soldiers. It fields and merges them, and keeps the saved army in step.
class SoldierBattleFieldManager : public Singleton<SoldierBattleFieldManager> {
public:
    using Soliders = std::vector<Handle<SoliderBattleFieldControl>>;

    /// With the soldier's id: its summoning has begun, and has ended.
    static inline Event<int> OnSoliderSpawn;
    static inline Event<int> OnSoliderReady;
    static inline Event<int> OnChangeSoliderNumber;

    /// Those of a type on the field, oldest first.
    const Soliders& SolidersOf(int id) const { return listSoliders.at(id); }
    bool IsAnySummoning() const;
    /// Whether two of the type are ready.
    bool IsUpgradeable(int id) const;

    /// Fields a recruit in the first free place. False when there is none.
    bool SpawnSolider();
    /// `isInit`: it returns from the last battle.
    void SpawnSolider(int id, int slot, bool isInit);
    /// Merges a ready soldier with the oldest other of its type, in its own place or in that one's.
    void UpgradeSolider(SoliderBattleFieldControl* solider, bool isUpgradedAtThisSolider);
    void UpgradeAllAvailableSoliders();

    /// Draws the two oldest of a type over the guide's darkening, until `LowerAll`.
    void RaisePair(int id);
    void LowerAll();

protected:
    void OnCreate() override;

private:
    struct SlotData {
        Handle<Object> stand;
        Handle<Object> glow;
        Handle<SoliderBattleFieldControl> solider;
    };

    void OnReady(SoliderBattleFieldControl* solider);
    void RemoveSoliderOnBattle(SoliderBattleFieldControl* solider);
    void SetSlot(int slot, SoliderBattleFieldControl* solider);
    void UpdateUpgradeStatusListSolidersSlot(int id);

    std::array<Soliders, soliderKindCount> listSoliders;
    std::array<SlotData, BattleData::soliderPlaceCount> slotData;
    Pool<SoliderBattleFieldControl> pool{"battle/soldier"};
    /// The record as it was on arrival: one that replaces it meanwhile belongs to the next battle.
    std::shared_ptr<BattleData> data;
};

}  // namespace gw
