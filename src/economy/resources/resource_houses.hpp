#pragma once

#include "core/time/clock_manager.hpp"
#include "economy/resources/resource_house_manager_base.hpp"

namespace gw {

/// A house that the factories drain while the player is at home.
class FactorySupplyHouse : public ResourceHouseManagerBase {
public:
    using ResourceHouseManagerBase::ResourceHouseManagerBase;

protected:
    void OnCreate() override;
    void SetupResourceInfor() override;
    void RunResource() override;
    /// Whenever the stock may have come or gone.
    virtual void UpdateResourceAffect() {}

private:
    ClockManager clock{this};
};

/// A security tower or a barrier. Its iron does nothing at home: it heals the wall in battle.
using SecurityMainMapManager = FactorySupplyHouse;

/// The house, the turbine or the garage, which speeds the factories up while it has stock.
class EnergyHouseMainMapManager : public FactorySupplyHouse {
public:
    /// The effect of a resource has come on, or gone off.
    static inline Event<ResourceType, bool> OnEffectResourceChange;

    /// In percent, and 0 while empty. It is taken as the effect comes on, so an upgrade counts from the next time.
    float currentEffectCoeff = 0;

    using FactorySupplyHouse::FactorySupplyHouse;

    std::vector<UpgradeDetail> UpgradedDetail() const override;

protected:
    void OnStart() override;
    void UpdateResourceAffect() override;

private:
    bool isActiveResource = false;
};

/// The hospital. It only shows the blood clock, which outlives the scene.
class HospitalMainMapManager : public ResourceHouseManagerBase {
public:
    HospitalMainMapManager() : ResourceHouseManagerBase(ResourceHouseType::Hospital) {}

    void Setup(std::shared_ptr<ResourceHouseData> record) override;
    std::vector<UpgradeDetail> UpgradedDetail() const override;

protected:
    void OnCreate() override;
    void RunResource() override;
};

}  // namespace gw
