/*
 * Sets the city scene moving with roaming zombies, a marching soldier and drifting sand. CityLife
 * adds a layout for each zombie and sand entry in the city plan, and each piece then runs an
 * endless task started from its OnStart. The tasks await walks, fades and one-shot animations in
 * turn, while looped frames and the sand's drift play beside them. A wall breaker needs its flag
 * before its OnStart, which picks the task by it.
 */
#include "ui/decorations/city_life.hpp"

#include <fmt/format.h>

#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/city_map/city_plan.hpp"

namespace gw {
namespace {

constexpr float marchVelocity = 0.3f;

constexpr int zombieLookCount = 6;
constexpr float shuffleVelocity = 0.05f;
constexpr float strayDistance = 1;
constexpr float walkFps = 4;
constexpr float standFps = 6;
constexpr int fewestRests = 4;
constexpr int mostRests = 7;

constexpr int horizontalLimit = 40;
constexpr float sandVelocity = 0.8f;
constexpr float sandScale = 1.8f;
constexpr Vec2 risingShape{1.1f, 0.8f};
constexpr Vec2 settlingShape{0.5f, 2.5f};
constexpr float sandGrowSeconds = 8;
constexpr float sandFadeInSeconds = 5;
constexpr float sandHoldSeconds = 0.5f;
constexpr float sandFadeOutSeconds = 3;

bool TossCoin() {
    return Master::RandomRate(50);
}

}  // namespace

void CityLife::OnCreate() {
    const CityPlan& plan = CityPlan::Get();
    Object* zombies = Find("zombies");
    for (const Vec2 start : plan.wanderers) CityMap::AddLayout(zombies, "city/roamer", start);
    for (const auto& [position, direction] : plan.wallBreakers) {
        auto* zombie = CityMap::AddLayout(zombies, "city/roamer", position)->Get<ZombieEnvironment>();
        zombie->isBreakWall = true;
        // "RightTop" gives true and true; any other beginning means left, and any other ending
        // means down.
        zombie->Face(direction.starts_with("Right"), direction.ends_with("Top"));
    }
    for (const Vec2 row : plan.sand) CityMap::AddLayout(Find("sand"), "city/sand", row);
}

Task SoliderEnvir::RunSolider() {
    const CityPlan::March& march = CityPlan::Get().soldier;
    image->GetObject()->SetPosition(march.from);
    for (;;) {
        Animate("city/soldier_right");
        co_await MoveTo(march.to, marchVelocity);
        Animate("city/soldier_left");
        co_await MoveTo(march.from, marchVelocity);
    }
}

void ZombieEnvironment::Face(bool isRight, bool isUp) {
    image->SetFlipX(isRight);
    // Read only when FramesOf builds a path, so frames already playing keep their direction until
    // the next load.
    facesUp = isUp;
}

void ZombieEnvironment::OnStart() {
    // Drawn before the task starts, because FramesOf puts it in the path: look 2 walking up loads
    // "roamers/2/walk_up".
    orderZombie = Random::Range(0, zombieLookCount);
    StartTask(isBreakWall ? AnimBreak() : PlayAnimWalk());
}

std::string ZombieEnvironment::FramesOf(std::string_view action) const {
    return fmt::format("roamers/{}/{}_{}", orderZombie, action, facesUp ? "up" : "down");
}

Task ZombieEnvironment::AnimBreak() {
    for (;;) {
        const Frames& frames = LoadFrames(FramesOf(TossCoin() ? "idle" : "break_wall"));
        co_await Master::PlayAnimationFPS(image, frames, standFps);
    }
}

Task ZombieEnvironment::PlayAnimWalk() {
    const Vec2 startPos = GetObject()->Position();
    for (;;) {
        // Measured from the first position, not the current one, so strays never add up: from x =
        // 10 the targets stay between 9 and 11.
        Vec2 target = startPos;
        target.x += Random::Range(-strayDistance, strayDistance);
        target.y += Random::Range(-strayDistance, strayDistance);
        Face(target.x >= GetObject()->Position().x, target.y > GetObject()->Position().y);
        Animate(FramesOf("walk"), walkFps);
        co_await MoveTo(target, shuffleVelocity);
        // The looped walk would otherwise go on changing the same sprite during the rests.
        StopAnimation();

        const Frames& idle = LoadFrames(FramesOf("idle"));
        // Counts down through zero, so a draw of 4 plays the idle frames five times.
        for (int rests = Random::Range(fewestRests, mostRests + 1); rests >= 0; --rests) {
            co_await Master::PlayAnimationFPS(image, idle, standFps);
        }
    }
}

Task SandController::AnimFade() {
    image->SetAlpha(0);
    co_await RealSeconds(1);
    for (;;) {
        // The alpha is zero here on every round, which hides the jump to a new place and picture.
        Rise();
        co_await TweenManager::TweenChangeAlpha(image, 1, sandFadeInSeconds);
        co_await RealSeconds(sandHoldSeconds);
        co_await TweenManager::TweenChangeAlpha(image, 0, sandFadeOutSeconds);
    }
}

void SandController::Rise() {
    Object* wisp = image->GetObject();
    Tween::KillAll(wisp);
    image->SetPicture(Master::RandomInList(LoadFrames("city/sand")));
    image->SetFlipX(TossCoin());
    wisp->SetPositionX(static_cast<float>(Random::Range(0, horizontalLimit)));
    wisp->SetScale(risingShape * sandScale);
    // Not awaited: covering at least 40 units at 0.8 takes 50 seconds or more, while a round of
    // fades lasts 8.5. The next Rise kills the drift midway.
    MoveTo({-horizontalLimit, 0}, sandVelocity);
    TweenManager::TweenScale(wisp, settlingShape * sandScale, sandGrowSeconds);
}

}  // namespace gw
