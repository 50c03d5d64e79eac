#pragma once

#include <array>

#include "core/number/currency.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class ExplosiveObjectsEffect;
class Picture;

/// Flies rewards to the top bar, and credits each as its last icon lands. Until then it is an OwedReward, so it cannot
/// be lost. One with nowhere to fly is credited at once.
class MoneyEffect : public Singleton<MoneyEffect> {
public:
    /// At the first landing, and after the last.
    static inline Event<CurrencyType> OnStartGetMoneyEffect;
    static inline Event<const Currency&> OnDoneGetMoneyEffect;
    static inline Event<> OnStartGetExpEffect;
    static inline Event<const Number&> OnDoneGetExpEffect;

    /// `start` is a world point: `WorldPosition()` of a sprite or of a widget.
    static void PlayMoneyEffect(const Currency& currency, Vec2 start);
    static void PlayGetExpEffect(const Number& amount, Vec2 start);

    /// These credit nothing, and `onDone` is dropped if the scene ends first.
    static void PlayBonusSoldierEffect(const Object* start, const Object* target, Action onDone);
    static void PlaySnowFlakeEffect(const Object* start, const Object* target, Action onDone);

    /// A target holds until it is destroyed.
    static void SetCurrencyDes(CurrencyType type, Object* target) {
        Instance->currencyDesTrans[IndexOf(type)] = target;
    }
    static void SetExpDes(Object* target) { Instance->expDesTrans = target; }

protected:
    void OnCreate() override;

private:
    void FlyReward(Picture icon, Vec2 start, const Object* target, Action credit, Action onStart, Action onDone);

    Handle<ExplosiveObjectsEffect> bursts;
    std::array<Handle<Object>, currencyTypeCount> currencyDesTrans;
    Handle<Object> expDesTrans;
};

}  // namespace gw
