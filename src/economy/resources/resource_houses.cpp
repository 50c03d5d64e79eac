/*
 * Gives the houses their two ways of draining. Factory-fed houses count down on their own clock,
 * taking one second's use from the record as the time falls, while the hospital mirrors a blood
 * clock run by ResourcesDataManager. Both pass the time left on through UpdateTime.
 */
#include "economy/resources/resource_houses.hpp"

#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

constexpr float bladesFps = 12;

}  // namespace

void FactorySupplyHouse::OnCreate() {
    ResourceHouseManagerBase::OnCreate();
    GoldMineControl::OnHasNewFactory.Subscribe(this, &FactorySupplyHouse::SetupResourceInfor);
}

void FactorySupplyHouse::SetupResourceInfor() {
    ResourceHouseManagerBase::SetupResourceInfor();
    // A changed factory count alters both the time left and the drain per second, and a running
    // clock has captured the old drain, so it must be started again.
    RunResource();
}

void FactorySupplyHouse::RunResource() {
    if (statsBase->currentValue.IsZero()) return;
    const Number drain = ResourceDrain(statsBase->resourceType, 1, ResourcesDataManager::NumberFactory());
    clock.StartClockDown(resourceTime, Clock::Real, [this, drain](int left) {
        // A tick that repeats the starting time takes nothing: from 10, a tick of 10 is free and 9
        // takes one second's drain.
        if (left < resourceTime) statsBase->currentValue -= drain;
        resourceTime = left;
        UpdateWarning();
        UpdateResourceAffect();
        UpdateTime.Raise();
    });
}

void EnergyHouseMainMapManager::OnStart() {
    if (houseType == ResourceHouseType::Turbine) PlayOverlay("city/turbine_blades", bladesFps);
}

void EnergyHouseMainMapManager::UpdateResourceAffect() {
    const bool hasStock = !statsBase->currentValue.IsZero();
    // Ticks arrive all the time, but only a switch between stocked and empty goes further.
    if (hasStock == isActiveResource) return;
    isActiveResource = hasStock;
    // Set before the event, so listeners can read the new effect.
    currentEffectCoeff = hasStock ? statsBase->EffectCoeff() : 0;
    OnEffectResourceChange.Raise(statsBase->resourceType, hasStock);
}

std::vector<UpgradeDetail> EnergyHouseMainMapManager::UpgradedDetail() const {
    return {UpgradeDetail::OfEffect(statsBase->EffectCoeff(), statsBase->EffectCoeff(1), "%"),
            ResourceHouseManagerBase::UpgradedDetail().front()};
}

void HospitalMainMapManager::OnCreate() {
    ResourceHouseManagerBase::OnCreate();
    ResourcesDataManager::OnTimeUpdateBlood.Subscribe(this, [this](int left) {
        resourceTime = left;
        UpdateTime.Raise();
    });
}

void HospitalMainMapManager::Setup(std::shared_ptr<ResourceHouseData> record) {
    ResourceHouseManagerBase::Setup(std::move(record));
    // The clock does not belong to this object, so setup starts it only on a first visit; a
    // purchase also starts it, through BuyResource.
    if (MainMenuControl::IsFirstVisit()) RunResource();
}

void HospitalMainMapManager::RunResource() {
    ResourcesDataManager::RunBlood();
}

std::vector<UpgradeDetail> HospitalMainMapManager::UpgradedDetail() const {
    UpgradeDetail effect = UpgradeDetail::OfEffect(statsBase->EffectCoeff(), statsBase->EffectCoeff(1), "");
    effect.current = "x" + effect.current;
    return {effect, ResourceHouseManagerBase::UpgradedDetail().front()};
}

}  // namespace gw
