/*
 * Plays the opponent by timers and chance. In the betting phase it reacts to the canvas events:
 * Decide holds one pending move, which becomes a proposal or an answer after a pause. When the
 * hunt starts, RepeatShoot picks targets and launches Shoot, which settles hit or miss and reports
 * hits to the zombie as not the player's. Both a new match and the end of one go through Halt,
 * which clears moves and shots.
 */
#include "army/hunt/zombie_hunt_competitor_control.hpp"

#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_canvas_ui.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "army/hunt/zombie_hunt_world_space.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/world/collider.hpp"

namespace gw {
namespace {

constexpr float thinkSeconds = 2;
constexpr float acceptLowerBetRate = 45;
constexpr float minShotSeconds = 0.9f;
constexpr float maxShotSeconds = 2.4f;
// Of 100 shots about 20 miss. The head rate applies to the 80 that hit, which gives about 24 to
// the head and 56 to the body.
constexpr float hitRate = 80;
constexpr float headRate = 30;
constexpr float missSpread = 0.5f;
constexpr float bulletVelocity = 60;

}  // namespace

void ZombieHuntCompetitorControl::OnCreate() {
    bullet = Find("bullet");
    ZombieHuntSceneControl::OnInitGame.Subscribe(this, &ZombieHuntCompetitorControl::OnInitGame);
    ZombieHuntSceneControl::OnStartGame.Subscribe(this, [this] { StartTask(RepeatShoot()); });
    ZombieHuntSceneControl::OnEndGame.Subscribe(this, &ZombieHuntCompetitorControl::Halt);
    // A withdrawn bet is treated like a fresh start: the opponent thinks again and proposes.
    const auto propose = [this] { Decide([this] { Propose(); }); };
    ZombieHuntCanvasUI::OnStartBet.Subscribe(this, propose);
    ZombieHuntCanvasUI::OnUserCancelChoice.Subscribe(this, propose);
    ZombieHuntCanvasUI::OnUserChooseReward.Subscribe(this,
                                                     [this](int order) { Decide([this, order] { Answer(order); }); });
}

void ZombieHuntCompetitorControl::OnInitGame() {
    Halt();
    isBet = false;
    rewardMax = hunt::DrawRewardMax();
}

void ZombieHuntCompetitorControl::Halt() {
    StopAllTasks();
    Tween::KillAll(bullet);
    bullet->SetActive(false);
}

void ZombieHuntCompetitorControl::Decide(Action move) {
    // A player who withdraws within the 2 seconds must not get an answer to the old bet, so the
    // waiting move is dropped first.
    betCorou.Stop();
    betCorou = StartTask(Master::WaitAndDoIE(thinkSeconds, std::move(move)));
}

void ZombieHuntCompetitorControl::Propose() {
    isBet = true;
    // The upper bound is exclusive, hence the + 1, which lets the highest affordable option be
    // drawn too.
    ZombieHuntCanvasUI::Instance->ShowProposal(Random::Range(0, rewardMax + 1));
}

void ZombieHuntCompetitorControl::Answer(int order) {
    // With a rewardMax of 2, a bet on option 2 is taken at once. A bet on option 1 is taken 45
    // times in 100 and otherwise countered with option 2, unless the opponent has already
    // proposed.
    if (isBet || order == rewardMax || Master::RandomRate(acceptLowerBetRate)) {
        ZombieHuntCanvasUI::Instance->ChooseRewardDone(order);
    } else {
        ZombieHuntCanvasUI::Instance->ShowProposal(rewardMax);
    }
}

Task ZombieHuntCompetitorControl::RepeatShoot() {
    // The target is kept between rounds, so the opponent stays with one zombie until it is dead.
    for (Handle<HuntedZombieControl> target;;) {
        co_await RealSeconds(Random::Range(minShotSeconds, maxShotSeconds));
        const std::vector<HuntedZombieControl*> zombies = ZombieHuntWorldSpace::Instance->InPlay();
        if (zombies.empty()) continue;
        if (!target || target->IsDead()) target = Master::RandomInList(zombies);
        // Not awaited, so the time to the next shot does not depend on the bullet's flight.
        StartTask(Shoot(target));
    }
}

Task ZombieHuntCompetitorControl::Shoot(Handle<HuntedZombieControl> zombie) {
    if (!Master::RandomRate(hitRate)) {
        const Vec2 error{Random::Range(-missSpread, missSpread), Random::Range(-missSpread, missSpread)};
        // Fixed before the shot, so the dust rises where the bullet ends even if the zombie has
        // walked on.
        const Vec2 spot = zombie->GetObject()->WorldPosition() + error;
        co_await FireBullet(spot);
        ZombieHuntWorldSpace::Instance->PlaySmokeEffect(spot);
    } else if (Master::RandomRate(headRate)) {
        co_await FireBullet(zombie->head->GetObject()->WorldPosition());
        zombie->OnHitHead(false);
    } else {
        co_await FireBullet(zombie->body->GetObject()->WorldPosition());
        zombie->OnHitBody(false);
    }
}

Task ZombieHuntCompetitorControl::FireBullet(Vec2 target) {
    MusicManager::PlaySound("shot_soldier1");
    // Back to the parent's position. This comes before the rotation, which is measured from where
    // the bullet stands.
    bullet->SetPosition({0, 0});
    bullet->SetRotation(AngleOf(target - bullet->WorldPosition()) - 90);
    bullet->SetActive(true);
    co_await TweenManager::TweenMoveVelocity(bullet, target, bulletVelocity).SetEase(Ease::Linear);
    bullet->SetActive(false);
}

}  // namespace gw
