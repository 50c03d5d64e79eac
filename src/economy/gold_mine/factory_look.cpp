/*
 * Draws a factory of a given tier and animates the crew at work in it. SetTier changes the
 * building and clears away whatever the former crew was doing, then PlayAnimWorking starts the
 * endless task that shownTier picks, so SetTier has to run first. The work tasks have no end of
 * their own and go on until SetTier stops them.
 */
#include "economy/gold_mine/factory_look.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/language/text_data.hpp"
#include "core/media/load_source.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {

namespace {

constexpr float sparkFps = 12;
constexpr float digFps = 6;
constexpr float digOnPercent = 50;
constexpr float cutSeconds = 2;
constexpr float longestRestSeconds = 3;
constexpr int longestWeldSeconds = 9;

Wait Rest() {
    return RealSeconds(Random::Range(0.0f, longestRestSeconds));
}

Task Loop(Sprite* sprite, std::string_view frames) {
    Master::AnimationOptions options;
    options.isLoop = true;
    return Master::PlayAnimationFPS(sprite, LoadFrames(frames), sparkFps, options);
}

}  // namespace

Picture FactoryPicture(int tier) {
    return Picture(fmt::format("city_icons/factory/{}", tier));
}

Picture FactoryRarity(int tier) {
    // Tiers 0 and 1 share the card of value 0, because 0 - 1 is raised to 0; tier 3 gives 2.
    return LoadSource::RareSprite(static_cast<LevelCard>(std::max(tier - 1, 0)));
}

TextData FactoryTierName(int tier) {
    return {"gold mine upgrade", fmt::format("tier name {}", tier)};
}

void FactoryLook::OnCreate() {
    body = Find<Sprite>("body");
    crew = Find<Sprite>("crew");
    sparks = Find<Sprite>("sparks");
}

void FactoryLook::SetTier(int tier) {
    shownTier = tier;
    body->SetPicture(fmt::format("city/factory/{}", tier));
    // Cut moves the crew by a tween, so the tweens are ended along with the tasks; a leftover one
    // would drag the crew away from the origin set next.
    StopAllTasks();
    Tween::KillAll(crew->GetObject());
    crew->GetObject()->SetPosition({0, 0});
    crew->SetActive(false);
    sparks->SetActive(false);
}

void FactoryLook::PlayAnimWorking() {
    constexpr std::array workByTier{&FactoryLook::Weld, &FactoryLook::Dig, &FactoryLook::Cut, &FactoryLook::Crackle};
    crew->SetActive(true);
    // Tier 0 welds, 1 digs, 2 cuts and 3 crackles; at() throws for a tier without an entry.
    StartTask((this->*workByTier.at(shownTier))());
}

void FactoryLook::ShowSparks(Vec2 position) {
    sparks->GetObject()->SetPosition(position);
    sparks->SetActive(true);
    StartTask(Loop(sparks, "city/crew/fire"));
}

Task FactoryLook::Weld() {
    crew->SetPicture("city/crew/welder");
    ShowSparks(crew->GetPicture().Point("fire"));
    const Vec2 from = body->GetPicture().Point("pos1");
    const Vec2 to = body->GetPicture().Point("pos2");
    for (;;) {
        // X and Y are drawn apart, so the welder lands anywhere in the rectangle between the two
        // points, not just on the line joining them.
        crew->GetObject()->SetPositionX(Random::Range(from.x, to.x));
        crew->GetObject()->SetPositionY(Random::Range(from.y, to.y));
        co_await RealSeconds(static_cast<float>(Random::Range(1, longestWeldSeconds + 1)));
    }
}

Task FactoryLook::Dig() {
    for (;;) {
        co_await Master::PlayAnimationFPS(crew, LoadFrames("city/crew/farm2"), digFps);
        if (!Master::RandomRate(digOnPercent)) co_await Rest();
    }
}

Task FactoryLook::Cut() {
    crew->SetPicture("city/crew/cutter");
    ShowSparks({0, 0});
    Vec2 from = body->GetPicture().Point("pos1");
    Vec2 to = body->GetPicture().Point("pos2");
    crew->GetObject()->SetPosition(from);
    // Swapping the ends after a trip sends the cutter back: pos1 to pos2, then pos2 to pos1.
    for (;; std::swap(from, to)) {
        co_await TweenManager::TweenMoveAnchorTime(crew->GetObject(), to, cutSeconds);
        co_await Rest();
    }
}

Task FactoryLook::Crackle() {
    return Loop(crew, "city/crew/electric");
}

}  // namespace gw
