/*
 * Changes the saved free spins and cooldowns, and announces each change to the screens through
 * static events. On each return to the game InitTime first makes up for the time away, then
 * restarts the clocks from the corrected values. The spin clock renews itself after every spin it
 * grants and stops once the count reaches the free limit; cards can lift the count beyond that.
 */
#include "economy/boosts/tech_data_manager.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/app/game_controller.hpp"
#include "core/number/saturating.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "missions/mission_data_manager.hpp"

namespace gw {

void TechDataManager::OnCreate() {
    GameController::OnBackToTheGame.Subscribe(this, &TechDataManager::InitTime);
}

RewardCards TechDataManager::ListNotiReward() {
    return CardPackage::GetTotalCardsInPackage(GameData().notiRewardId);
}

void TechDataManager::AddCardBuff(const TechCard& cardData) {
    const auto stored = std::make_shared<TechCardStore>(TechCardStore{.techData = cardData});
    Instance->data->listCardBuffStore.push_back(stored);
    TechManager::OnAddCardBuff.Raise(stored);
}

void TechDataManager::AddSpinTurnFromCard(int coeff) {
    TechsData& record = *Instance->data;
    // The sum saturates so that a huge coefficient can't overflow, and is then held between 0 and
    // 200: 195 spins plus 10 give 200.
    const int total = SaturatingAdd(record.freeTurnsToSpin, coeff);
    record.freeTurnsToSpin = std::clamp(total, 0, TechsData::freeReachableTurnsSpin);
    if (record.HasFullSpins()) Instance->spinMachineClock.StopClock();
    OnChangeSpinTurn.Raise();
    MissionDataManager::ChangeDailyMissionValue(DailyMissionName::earnFreeSpin, coeff);
}

void TechDataManager::DecreaseSpinTurn(int delta) {
    TechsData& record = *Instance->data;
    const bool wasFull = record.HasFullSpins();
    record.freeTurnsToSpin = std::max(record.freeTurnsToSpin - delta, 0);
    // Only a full count needs this, as otherwise the clock already runs and a restart would lose
    // its progress. Going from 10 to 9 starts 900 seconds; going from 12 to 11 is still full, so
    // the call just leaves the clock stopped.
    if (wasFull) Instance->CooldownFreeSpinMachine(TechsData::resetTimeSpinMachine);
    OnChangeSpinTurn.Raise();
}

void TechDataManager::CooldownFreeSpinMachine(int second) {
    if (data->HasFullSpins()) return spinMachineClock.StopClock();
    // The tick holds the record it started with, so a record that replaces `data` doesn't receive
    // the old countdown's seconds.
    const auto tick = [record = data](int seconds) {
        record->cooldownSpinMachineTime = seconds;
        OnSpinMachineTimeChange.Raise(seconds);
    };
    spinMachineClock.StartClockDown(second, Clock::Real, tick, [this] {
        // The spin is granted before the restart, so the tenth one makes the count full and the
        // next call stops the clock.
        IncreaseSpinTurnPerTime();
        CooldownFreeSpinMachine(TechsData::resetTimeSpinMachine);
    });
}

void TechDataManager::IncreaseSpinTurnPerTime() {
    if (!data->HasFullSpins()) AddSpinTurnFromCard(1);
}

void TechDataManager::CoolDownVideoRewardPack(int packOrder) {
    const std::shared_ptr<TechsData> record = Instance->data;
    const auto tick = [record, packOrder](int seconds) {
        record->cdPackageVR[packOrder] = seconds;
        OnVideoRewardTimeChange.Raise(packOrder, seconds);
    };
    const auto done = [packOrder] { OnVideoRewardClockChange.Raise(packOrder, false); };
    Instance->videoRewardClock.at(packOrder).StartClockDown(record->cdPackageVR.at(packOrder), Clock::Real, tick, done);
    if (record->cdPackageVR[packOrder] > 0) OnVideoRewardClockChange.Raise(packOrder, true);
}

void TechDataManager::InitTime() {
    // This must come first, since the clocks below start from the values it corrects.
    data->CatchUp(WorldClockManager::offlineSecond);
    for (int pack = 0; pack < videoPackageCount; ++pack) {
        // Stopped even if no cooldown is left, or a clock from before the break would go on
        // writing its old seconds.
        videoRewardClock[pack].StopClock();
        if (data->cdPackageVR[pack] > 0) CoolDownVideoRewardPack(pack);
    }
    CooldownFreeSpinMachine(data->cooldownSpinMachineTime);
    AfterInitTimeDone.Raise();
}

}  // namespace gw
