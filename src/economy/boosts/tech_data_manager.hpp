#pragma once

#include <array>
#include <memory>

#include "core/time/clock_manager.hpp"
#include "economy/boosts/techs_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved boost cards, and runs the timers of the free spins and of the gift store's two packages.
class TechDataManager : public Singleton<TechDataManager> {
public:
    /// The time away has been made up for.
    static inline Event<> AfterInitTimeDone;
    /// With the seconds to the next free spin.
    static inline Event<int> OnSpinMachineTimeChange;
    static inline Event<> OnChangeSpinTurn;
    /// With the package and its seconds left; with the package and whether its cooldown runs.
    static inline Event<int, int> OnVideoRewardTimeChange;
    static inline Event<int, bool> OnVideoRewardClockChange;

    static constexpr int diamondSpin = 100;

    /// A download or a reset replaces it whole.
    std::shared_ptr<TechsData> data;

    /// The reward for opening the game from a reminder.
    static RewardCards ListNotiReward();
    /// Stores a won card as unseen.
    static void AddCardBuff(const TechCard& cardData);
    static void AddSpinTurnFromCard(int coeff);
    static void DecreaseSpinTurn(int delta);
    /// Starts a package's cooldown from `cdPackageVR`.
    static void CoolDownVideoRewardPack(int packOrder);

protected:
    void OnCreate() override;

private:
    void InitTime();
    /// Counts down to the next free spin, or stops counting if the spins are full.
    void CooldownFreeSpinMachine(int second);
    void IncreaseSpinTurnPerTime();

    std::array<ClockManager, videoPackageCount> videoRewardClock{ClockManager{this, false}, ClockManager{this, false}};
    ClockManager spinMachineClock{this, false};
};

}  // namespace gw
