#pragma once

#include <memory>

#include "economy/buildings/construction.hpp"
#include "economy/resources/resources_data.hpp"
#include "platform/engine/event.hpp"

namespace gw {

/// A resource house on the home map: shows its stock running low, and opens the sheet that refills it.
class ResourceHouseManagerBase : public Construction {
public:
    /// On every second of its drain.
    Event<> UpdateTime;

    const ResourceHouseType houseType;
    std::shared_ptr<ResourceHouseData> statsBase;
    /// Its capacity.
    Number maxValue;
    /// Seconds that a full house lasts, and that the stock lasts.
    int maxTime = 0;
    int resourceTime = 0;

    explicit ResourceHouseManagerBase(ResourceHouseType type)
        : Construction(ConstructionType::Of(type)), houseType(type) {}

    /// It is idle until it has been given its record.
    virtual void Setup(std::shared_ptr<ResourceHouseData> record);
    /// Adds to the stock, up to the capacity.
    void BuyResource(const Number& amount);
    /// At most a tenth of a full house's time is left.
    bool IsWarning() const;

    /// What it does, and how it drains.
    virtual std::vector<TextData> ListDes() const;
    TextData DescripEffect() const override { return ListDes().front(); }
    std::vector<UpgradeDetail> UpgradedDetail() const override;

protected:
    void OnCreate() override;
    void OnTap() override;

    /// Works out capacity and times from the record, after anything that they depend on has changed.
    virtual void SetupResourceInfor();
    /// Starts the drain afresh from `resourceTime`.
    virtual void RunResource() = 0;
    void UpdateWarning();
};

}  // namespace gw
