#pragma once

#include <memory>

#include "army/roster/battle_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The stack of soldiers waiting on the spawn button, and the bonus points that deploying them earns.
class SpawnSoldierManager : public Singleton<SpawnSoldierManager> {
public:
    static inline Event<> OnClickSpawnSoldier;

    Handle<Button> spawnSoldierBtn;
    Handle<Button> bonusSoldierBtn;

    void OnClickSpawnSoldierBtn();
    void SpawnAllSoldier();
    bool HasBonus() const { return data->currentBonusSoldier >= bonusSoldierSample; }
    /// Trades points for twice as many soldiers, if there are enough. Each trade of a battle doubles the next.
    void OnClickBonusSoldierBtn();

protected:
    void OnCreate() override;

private:
    Task Cooldown();
    void CountSpawn();
    void OnBonusSoldierDone();
    void UpdateStackView();
    void UpdateViewBonusSoldier();
    void UpdateNumberSoldierView(int numberSolider);

    /// The record as it was on arrival: one that replaces it meanwhile belongs to the next battle.
    std::shared_ptr<BattleData> data;
    int bonusSoldierSample = 2;
    /// Spawns since the last bonus point.
    int stackBonus = 0;
};

}  // namespace gw
