#pragma once

#include <memory>

#include "core/time/clock_manager.hpp"
#include "economy/resources/resources_data.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the resource houses, which a download or a reset replaces whole, and runs the blood clock.
class ResourcesDataManager : public Singleton<ResourcesDataManager> {
public:
    /// On each arrival at home, once the time away has been drained.
    static inline Event<> AfterInitResource;
    /// The houses of a kind have gained a level.
    static inline Event<ResourceHouseType> OnUpgradeResourceHouse;
    static inline Event<bool> OnChangeStateBloodEffect;
    /// With the seconds of blood left.
    static inline Event<int> OnTimeUpdateBlood;

    /// How many times faster energy returns; above 1 while the hospital has blood.
    static inline float currentEffectCoeffBlood = 1;

    std::shared_ptr<ResourcesData> data;

    static void UpgradeResHouse(ResourceHouseType type);
    /// Starts the hospital's drain and its effect afresh, unless it is empty. They go on in every scene.
    static void RunBlood();
    /// Seconds until the first of the food, electric, oil and blood houses is empty; -1 away from home.
    static int MinTimeResource();
    /// The iron that can heal the wall.
    static int TotalIron() { return Instance->data->TotalIron(); }
    static void SubtractIron(int amount) { Instance->data->SubtractIron(amount); }
    /// What the drains are multiplied by.
    static int NumberFactory();

protected:
    void OnCreate() override;

private:
    void DecreaseResourceOfflineTime(int seconds);

    ClockManager bloodClock{this, false};
};

}  // namespace gw
