/*
 * Links the saved houses to the clocks and to listeners: time away drains them, an upgrade raises
 * their level, and the hospital's blood runs down on a countdown. In each case the data changes
 * before the event goes out, so listeners read the new values.
 */
#include "economy/resources/resources_data_manager.hpp"

#include <algorithm>

#include "core/app/game_controller.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/resources/resource_house_manager_base.hpp"

namespace gw {

void ResourcesDataManager::OnCreate() {
    WorldClockManager::InitTimeMainMenu.Subscribe(this, &ResourcesDataManager::DecreaseResourceOfflineTime);
    // The coefficient is static, so replacing the data does not put it back to 1.
    GameController::OnResetLocalGame.Subscribe(this, [] { currentEffectCoeffBlood = 1; });
}

int ResourcesDataManager::NumberFactory() {
    return GoldFactoryDataManager::Instance->data->NumberFactory();
}

void ResourcesDataManager::DecreaseResourceOfflineTime(int seconds) {
    data->DecreaseResourceOfflineTime(seconds, NumberFactory());
    AfterInitResource.Raise();
}

void ResourcesDataManager::UpgradeResHouse(ResourceHouseType type) {
    Instance->data->UpgradeResHouse(type);
    OnUpgradeResourceHouse.Raise(type);
}

void ResourcesDataManager::RunBlood() {
    const ResourcesData::House hospital = Instance->data->hospital;
    // With no blood, neither the effect nor the clock starts, and no event is raised.
    if (hospital->currentValue.IsZero()) return;
    currentEffectCoeffBlood = hospital->EffectCoeff();
    OnChangeStateBloodEffect.Raise(true);

    const int seconds = hospital->CurrentTimeHouse(NumberFactory());
    const auto onTick = [hospital, seconds](int left) {
        // A tick still at the full count is free: with seconds at 10, left 10 takes nothing and
        // left 9 takes one second's drain. The captured pointer keeps draining the house that the
        // run began with.
        if (left < seconds) hospital->currentValue -= ResourceDrain(ResourceType::blood, 1, NumberFactory());
        OnTimeUpdateBlood.Raise(left);
    };
    Instance->bloodClock.StartClockDown(seconds, Clock::Real, onTick, [] {
        currentEffectCoeffBlood = 1;
        OnChangeStateBloodEffect.Raise(false);
    });
}

int ResourcesDataManager::MinTimeResource() {
    if (!ConstructionManager::Instance) return -1;
    using enum ResourceHouseType;
    const auto lasts = [](ResourceHouseType type) { return ConstructionManager::GetHouse(type)->resourceTime; };
    return std::min({lasts(House), lasts(Turbine), lasts(Garage), lasts(Hospital)});
}

}  // namespace gw
