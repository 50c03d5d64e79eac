/*
 * Stocks the pen with pooled zombies for each match and answers who is still in it. InitZombie
 * runs on OnInitGame, takes back what the last match left and spawns a new set. A zombie returns
 * to the pool through the callback it was given. InPlay and Living read the scene objects
 * directly, so there is no separate list to keep in step.
 */
#include "army/hunt/zombie_hunt_world_space.hpp"

#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/random.hpp"

namespace gw {
namespace {

constexpr float puffFps = 36;

}  // namespace

void ZombieHuntWorldSpace::Configure(const Attributes& attributes) {
    attributes.Read("spawn-reach", spawnReach);
}

void ZombieHuntWorldSpace::OnCreate() {
    huntedZombieTrans = Find("zombies");
    ZombieHuntSceneControl::OnInitGame.Subscribe(this, &ZombieHuntWorldSpace::InitZombie);
}

void ZombieHuntWorldSpace::InitZombie() {
    // InPlay returns its own vector, so releasing zombies does not disturb the loop.
    for (HuntedZombieControl* zombie : InPlay()) zombies.Release(zombie);
    for (int i = 0; i < hunt::zombieAmount; ++i) {
        HuntedZombieControl* zombie = zombies.Take(huntedZombieTrans);
        // Set before InitZombie, which sorts the zombie on the map. With a reach of 3 along an
        // axis, it lands between -3 and 3 there.
        zombie->GetObject()->SetPosition(Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} * spawnReach);
        zombie->InitZombie(Random::Range(0, hunt::zombieKinds), [this, zombie] { zombies.Release(zombie); });
    }
}

std::vector<HuntedZombieControl*> ZombieHuntWorldSpace::InPlay() const {
    std::vector<HuntedZombieControl*> all = huntedZombieTrans->GetAll<HuntedZombieControl>();
    // The parent can also hold inactive zombies, which do not count as in play.
    std::erase_if(all, [](const HuntedZombieControl* zombie) { return !zombie->IsActive(); });
    return all;
}

std::vector<HuntedZombieControl*> ZombieHuntWorldSpace::Living() const {
    std::vector<HuntedZombieControl*> all = InPlay();
    // A zombie leaves this list at the fatal hit, but stays in InPlay until its fall has ended.
    std::erase_if(all, [](const HuntedZombieControl* zombie) { return zombie->IsDead(); });
    return all;
}

void ZombieHuntWorldSpace::PlaySmokeEffect(Vec2 position) {
    Sprite* puff = puffs.Take(GetObject());
    puff->GetObject()->SetWorldPosition(position);
    StartTask(Puff(puff));
}

Task ZombieHuntWorldSpace::Puff(Handle<Sprite> puff) {
    co_await Master::PlayAnimationFPS(puff, LoadFrames("combat/miss"), puffFps);
    // Released after the animation, so a puff still on show is not taken for another miss.
    puffs.Release(puff);
}

}  // namespace gw
