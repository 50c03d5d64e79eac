#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// The row of heavy tanks: the team, and any that are won by merging. None leaves before the battle ends.
class HeavyTankBattleFieldManager : public Singleton<HeavyTankBattleFieldManager> {
public:
    /// With the kind, just before the tank is added.
    static inline Event<int> OnRandomNewTank;

    /// Fields an owned tank, if there is room. `isInit`: as the battle begins.
    void SpawnHeavyTank(int dataListOrder, bool isInit);
    /// Gives the player a new tank for good, which joins the team and the battle if there is room.
    void RandomNewTank();

protected:
    void OnCreate() override;

private:
    bool HasFreeSlot() const;

    int fielded = 0;
};

}  // namespace gw
