#pragma once

#include <string_view>

#include "army/hunt/hunt_rules.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Collider;
class Image;
class Sprite;
class ZombieBattleFieldGeneral;

/// A zombie of the hunt. It wanders the pen until one shot to the head or two to the body kill it.
class HuntedZombieControl : public Component {
public:
    /// For a living zombie, with whether the player fired; the second also says whether the hit killed it.
    static inline Event<bool> OnShootHead;
    static inline Event<bool, bool> OnShootBody;

    Handle<Collider> head;
    Handle<Collider> body;

    /// `onGone` runs once it has died and fallen.
    void InitZombie(int zombieKind, Action onGone);
    bool IsDead() const { return hitToDead <= 0; }
    void OnHitHead(bool isUser);
    void OnHitBody(bool isUser);
    void ShowHeal(bool show);

protected:
    void OnCreate() override;

private:
    /// False when it was dead already.
    bool TakeHit(int hitPoints);
    void SetHitToDead(int value);

    Task Wander();
    /// Ends early at a wall, and names it.
    Task Walk(std::optional<hunt::Heading>& wall);
    Task Die();
    /// Faces its heading and plays an animation that many times.
    Task Play(std::string_view state, int passes);

    Handle<Object> figure;
    Handle<Sprite> bodySprite;
    Handle<ZombieBattleFieldGeneral> general;
    Handle<Object> healBarBg;
    Handle<Image> healImage;
    int kind = 0;
    hunt::Heading heading;
    int hitToDead = 0;
    Action onZombieDead;
};

}  // namespace gw
