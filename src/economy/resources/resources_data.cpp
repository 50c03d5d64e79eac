/*
 * Works out capacity, effect, duration and price for the resource houses from their level and
 * stock, and changes both. Houses() turns a kind into a span over the stored pointers, and
 * upgrades, drains and the iron methods loop over it, so kinds with one house and with several
 * take the same path. Stats are fetched with GetResStats on each call, so nothing derived is
 * stored.
 */
#include "economy/resources/resources_data.hpp"

#include <algorithm>

#include "economy/buildings/construction_price.hpp"
#include "platform/engine/math.hpp"

namespace gw {
namespace {

using enum ResourceHouseType;

/// In the order in which the wall draws on them.
constexpr std::array ironHouseTypes{Barrier, Security};

}  // namespace

Number ResourceHouseData::CalculateResourceCapacity(int deltaLv) const {
    const ResourceStats stats = GetResStats(resourceType);
    return Master::IncreaseValues(Number(stats.defaultResCapacity), upgradeNumber + deltaLv,
                                  stats.upgradedCapaPercentage);
}

float ResourceHouseData::EffectCoeff(int deltaLv) const {
    const ResourceStats stats = GetResStats(resourceType);
    // Linear in the level: at level 3 with deltaLv 1 the result is defaultEffect plus four times
    // deltaEffect.
    return stats.defaultEffect + stats.deltaEffect * static_cast<float>(upgradeNumber + deltaLv);
}

int ResourceHouseData::MaxTimeHouse(int numberFactory) const {
    return ResourceSeconds(resourceType, CalculateResourceCapacity(), numberFactory);
}

int ResourceHouseData::CurrentTimeHouse(int numberFactory) const {
    return ResourceSeconds(resourceType, currentValue, numberFactory);
}

ResourcesData::House ResourcesData::EmptyHouse(ResourceType type) {
    // Each call allocates its own object, so the houses in the arrays never share a stock.
    return std::make_shared<ResourceHouseData>(ResourceHouseData{.resourceType = type});
}

std::span<const ResourcesData::House> ResourcesData::Houses(ResourceHouseType type) const {
    switch (type) {
        case Turbine:
            // A span of one over the member itself, so it must not outlive this object.
            return {&turbine, 1};
        case Garage:
            return {&garage, 1};
        case Hospital:
            return {&hospital, 1};
        case Security:
            return securities;
        case Barrier:
            return barriers;
        default:
            return {&normalHouse, 1};
    }
}

void ResourcesData::UpgradeResHouse(ResourceHouseType type) {
    // Raises the whole kind together, because UpgradeNumber() reads the front house alone.
    for (const House& house : Houses(type)) ++house->upgradeNumber;
}

Number ResourcesData::UpgradeHousePrice(CurrencyType currency, ResourceHouseType type) const {
    const ResourceStats stats = GetResStats(ResourceOf(type));
    return ConstructionUpgradePrice(currency, stats.defaultUpgradedPrice, UpgradeNumber(type),
                                    stats.upgradedPricePercentage);
}

void ResourcesData::DecreaseResourceOfflineTime(int seconds, int numberFactory) {
    for (const ResourceHouseType type : allHouseTypes) {
        // Worked out once per kind and then taken in full from each house, not split among them.
        const Number drain = ResourceDrain(ResourceOf(type), seconds, numberFactory);
        for (const House& house : Houses(type)) house->currentValue -= drain;
    }
}

int ResourcesData::TotalIron() const {
    Number total;
    for (const ResourceHouseType type : ironHouseTypes) {
        for (const House& house : Houses(type)) total += house->currentValue;
    }
    return SaturateToInt(total.LongValue());
}

void ResourcesData::SubtractIron(int amount) {
    Number owed = Number::Exact(amount);
    for (const ResourceHouseType type : ironHouseTypes) {
        for (const House& house : Houses(type)) {
            // Owing 50 with barriers at 30, 0, 40 and 10 takes 30, 0, 20 and 0. Whatever is still
            // owed after the last tower is dropped.
            const Number taken = std::min(owed, house->currentValue);
            house->currentValue -= taken;
            owed -= taken;
        }
    }
}

void ResourcesData::Check() const {
    for (const ResourceHouseType type : allHouseTypes) {
        for (const House& house : Houses(type)) {
            // Drains go by the slot's kind and capacity by the house's own resourceType, so the
            // two must agree.
            Require(house->resourceType == ResourceOf(type), "a house holds the wrong resource");
        }
    }
}

}  // namespace gw
