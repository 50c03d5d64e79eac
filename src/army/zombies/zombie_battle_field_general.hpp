#pragma once

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

class Sprite;
class Text;

/// What is seen of a zombie's pain: the flash of a hit, its number, the burst of death. Layout: battle/zombie_effects.
class ZombieBattleFieldGeneral : public Component {
public:
    /// Places the effects on a zombie that is shown as `picture` at `scale`, and clears those of its last life.
    void Fit(Picture picture, float scale);
    /// The same, given where its chest and the top of its head are.
    void Fit(Vec2 chest, Vec2 top, float scale);
    /// The world point that bullets fly to.
    Vec2 Chest() const;

    void ShowBeAttack();
    void ShowDamage(int damage);
    Task ShowAnimDead();

protected:
    void OnCreate() override;

private:
    Handle<Sprite> animHit;
    Handle<Sprite> animDead;
    Handle<Object> numbers;
    Pool<Text> texts{"battle/damage_number"};
    TaskHandle beAttackedAnim;
    int shownNumbers = 0;
};

}  // namespace gw
