/*
 * Turns rewards into icon bursts and ties their payment to the landings. FlyReward wraps the
 * credit as an owed reward, starts the burst, and pays when the last icon arrives. The two effects
 * built by Between only play a sound and report back.
 */
#include "ui/rewards/money_effect.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/render/camera.hpp"
#include "ui/rewards/explosive_objects_effect.hpp"

namespace gw {
namespace {

ExplosiveObjectsEffect::Burst Between(const Object* start, const Object* target, Picture icon, std::string sound,
                                      Action onDone) {
    // Runs once, with the last icon, since onTime is left unset. It holds copies because the
    // caller has returned by then.
    const auto land = [sound, onDone] {
        MusicManager::PlaySound(sound);
        Call(onDone);
    };
    return {.spriteParticle = icon,
            .startPos = start->ScreenPosition(),
            .magnetPos = target->ScreenPosition(),
            .onDone = land};
}

}  // namespace

void MoneyEffect::OnCreate() {
    bursts = Find<ExplosiveObjectsEffect>("");
    // StopAll runs no callbacks, so landLast does not pay a reward still in the air when scenes
    // change.
    LoadSceneManager::OnMiddleLoadScene.Subscribe(bursts.Get(), &ExplosiveObjectsEffect::StopAll);
}

void MoneyEffect::PlayMoneyEffect(const Currency& currency, Vec2 start) {
    Instance->FlyReward(
        LoadSource::SmallIconCurrency(currency.type), start, Instance->currencyDesTrans[IndexOf(currency.type)],
        [currency] { UserAssetManager::AddCurrenciesUser(currency); },
        [type = currency.type] { OnStartGetMoneyEffect.Raise(type); },
        [currency] { OnDoneGetMoneyEffect.Raise(currency); });
}

void MoneyEffect::PlayGetExpEffect(const Number& amount, Vec2 start) {
    Instance->FlyReward(
        LoadSource::SmallNormalCardSprite(CardNormalType::exp), start, Instance->expDesTrans,
        [amount] { UserAssetManager::AddExp(amount); }, [] { OnStartGetExpEffect.Raise(); },
        [amount] { OnDoneGetExpEffect.Raise(amount); });
}

void MoneyEffect::FlyReward(Picture icon, Vec2 start, const Object* target, Action credit, Action onStart,
                            Action onDone) {
    // With no target there is no sound, and neither onStart nor onDone runs.
    if (!target) return credit();
    MusicManager::PlayRewardEffectSound();
    // Of ten icons, the first nine come here with 0 to 8, and the tenth goes to landLast.
    const auto landOne = [onStart](int earlier) {
        if (earlier == 0) onStart();
        MusicManager::PlayRewardEffectSound();
    };
    const auto landLast = [reward = OwedReward(std::move(credit)), onDone] {
        // Paid before onDone, so that listeners hear of a reward already credited.
        reward.Pay();
        onDone();
    };
    bursts->Play({.spriteParticle = icon,
                  .startPos = Camera::WorldToScreen().Point(start),
                  .magnetPos = target->ScreenPosition(),
                  .onTime = landOne,
                  .onDone = landLast});
}

void MoneyEffect::PlayBonusSoldierEffect(const Object* start, const Object* target, Action onDone) {
    auto burst = Between(start, target, Picture("ui/icon/bonus_soldier"), "03_DiamondCollect", std::move(onDone));
    // Directions now run from 0 to 1 on both axes instead of -1 to 1, so no icon starts out left
    // or down.
    burst.spread.min = {0, 0};
    Instance->bursts->Play(std::move(burst));
}

void MoneyEffect::PlaySnowFlakeEffect(const Object* start, const Object* target, Action onDone) {
    Instance->bursts->Play(Between(start, target, Picture("ui/icon/snowflake"), "click_Xmas", std::move(onDone)));
}

}  // namespace gw
