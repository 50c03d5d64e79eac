#pragma once

#include "army/stats/army_stats.hpp"
#include "army/zombies/zombie_battle_field_control.hpp"

namespace gw {

/// A soldier or a tank on the field. It shoots at the nearest zombie whenever it can.
class ArmiesBattleFieldControl : public Component {
public:
    /// Summons it with the stats of a soldier id or of a tank's order. `onDone` runs when it is ready.
    void SetupArmy(int dataListOrder, int slot, Action onDone = {});
    void RemoveTheArmyOnBattleField();

    const ArmiesBaseStats& Stats() const { return stats; }
    int Id() const { return stats.id; }
    int Order() const { return order; }
    int Slot() const { return slotInBattle; }
    bool IsReady() const { return isReady; }

protected:
    enum class State { idle, attack };

    void OnCreate() override;

    virtual ArmiesType TypeOfArmy() const = 0;
    virtual Frames GetListSprite(State state, int direction) const = 0;
    /// The picture's direction for an aim that many degrees off straight up.
    virtual int GetAttackDir(float deltaAngle) const = 0;
    virtual void PlayShotSound() const {}
    virtual void OnClickBody() = 0;

private:
    Task Summon(Action onDone);
    Task Fight();
    ZombieBattleFieldControl* ZombieInRange() const;
    Task Attack(ZombieTarget target);
    void Shoot(ZombieTarget target) const;
    void PlayAnimation(Task next);

    ArmiesBaseStats stats;
    int order = 0;
    int slotInBattle = 0;
    bool isReady = false;
    TaskHandle animation;
    Handle<Sprite> body;
};

/// A tap merges it with another of its kind, if it can.
class SoliderBattleFieldControl : public ArmiesBattleFieldControl {
protected:
    ArmiesType TypeOfArmy() const override { return ArmiesType::solider; }
    Frames GetListSprite(State state, int direction) const override;
    int GetAttackDir(float deltaAngle) const override;
    void PlayShotSound() const override;
    void OnClickBody() override;
};

class HeavyTankBattleFieldControl : public ArmiesBattleFieldControl {
protected:
    ArmiesType TypeOfArmy() const override { return ArmiesType::heavyTank; }
    Frames GetListSprite(State state, int direction) const override;
    int GetAttackDir(float deltaAngle) const override;
    void OnClickBody() override;
};

}  // namespace gw
