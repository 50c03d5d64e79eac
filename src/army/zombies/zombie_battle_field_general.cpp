/*
 * Shows the effects that lie over a zombie: hit flash, damage numbers and death burst. `Fit` must
 * run for each spawn before the others are used, since it sets the places that they, and the aim
 * of the bullets, rely on.
 */
#include "army/zombies/zombie_battle_field_general.hpp"

#include <array>

#include "army/battle/battle_animation.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {
namespace {

constexpr float effectFps = 24;
constexpr float moveTextTime = 0.2f;
constexpr float fadeTextTime = 0.3f;
/// Numbers take these ways in turn, so that those of one volley do not cover each other.
constexpr std::array numberRises{Vec2{0, 90}, Vec2{-70, 50}, Vec2{70, 60}};

}  // namespace

void ZombieBattleFieldGeneral::OnCreate() {
    animHit = Find<Sprite>("animHit");
    animDead = Find<Sprite>("animDead");
    numbers = Find("numbers");
}

void ZombieBattleFieldGeneral::Fit(Picture picture, float scale) {
    Fit(picture.Point("chest"), picture.Point("top"), scale);
}

void ZombieBattleFieldGeneral::Fit(Vec2 chest, Vec2 top, float scale) {
    for (Object* effect : {animHit->GetObject(), animDead->GetObject()}) {
        effect->SetActive(false);
        // The points belong to the unscaled picture, so they grow with it: a chest at height 0.4
        // sits at 0.6 when the scale is 1.5.
        effect->SetPosition(chest * scale);
        effect->SetScale(Vec2(scale));
    }
    numbers->SetPosition(top * scale);
}

Vec2 ZombieBattleFieldGeneral::Chest() const {
    // `Fit` has put the hit effect on the chest, so its world position serves as the aim point
    // even while it is hidden.
    return animHit->GetObject()->WorldPosition();
}

void ZombieBattleFieldGeneral::ShowBeAttack() {
    // A new hit cuts the last flash short and starts it from the first frame.
    beAttackedAnim.Stop();
    beAttackedAnim = StartTask(BattleAnimation::Flash(animHit, LoadFrames("combat/hit"), effectFps));
}

void ZombieBattleFieldGeneral::ShowDamage(int damage) {
    Text* text = texts.Take(numbers);
    text->SetText(std::to_string(damage));
    Object* object = text->GetObject();
    // A text from the pool may still be where its last rise ended, and fully faded, so both are
    // reset.
    object->SetPosition({0, 0});
    object->SetOpacity(1);
    // The count runs on from hit to hit: numbers 0, 1 and 2 go up, left and right, and number 3
    // goes up again.
    TweenManager::TweenMoveAnchorTime(object, numberRises[shownNumbers++ % numberRises.size()], moveTextTime,
                                      Clock::Game);
    // The fade outlasts the rise, 0.3 against 0.2 seconds, so the text goes back to the pool only
    // when its movement is over.
    TweenManager::TweenOpacity(object, 0, fadeTextTime, Clock::Game).SetEase(Ease::InCirc).OnComplete([this, text] {
        texts.Release(text);
    });
}

Task ZombieBattleFieldGeneral::ShowAnimDead() {
    return BattleAnimation::Flash(animDead, LoadFrames("combat/zombie_death"), effectFps);
}

}  // namespace gw
