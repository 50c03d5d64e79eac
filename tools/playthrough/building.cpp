/*
 * Spends the player's money on the city through the game's own buttons. Open tasks decide what is
 * built and upgraded; houses are also refilled without a task when they are low and the price is
 * small beside the wallet. Upgrades and refills work out price and need from the managers before
 * they tap, and close all windows after each order, because the next begins with a tap in the
 * city.
 */
#include "playthrough/building.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/resources/resource_house_manager_base.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"

namespace gw::bot {
namespace {

constexpr ConstructionType mainBuilding = ConstructionType::Of(BuildingType::MainBuilding);
/// The share of the wallet's gold that a refill may cost when no task asks for it.
constexpr double refillShare = 0.05;
/// The slider sells tenths of a house.
constexpr int sliderSteps = 10;
/// A large order is not worth a visit for less.
constexpr int stepsWorthAVisit = 3;

std::vector<ConstructionType> WantedUpgrades() {
    std::vector<ConstructionType> wanted;
    for (const MissionTask task : OpenTasks(MissionKind::upgradeBuilding)) {
        wanted.push_back(ConstructionType::Of(static_cast<BuildingType>(task.number)));
    }
    for (const MissionTask task : OpenTasks(MissionKind::upgradeResHouse)) {
        wanted.push_back(ConstructionType::Of(static_cast<ResourceHouseType>(task.number)));
    }
    return wanted;
}

bool CanPay(ConstructionType type, CurrencyType currency) {
    const Number price = type.isResHouse
                             ? ResourcesDataManager::Instance->data->UpgradeHousePrice(currency, type.houseType)
                             : BuildingDataManager::Instance->data->UpgradePrice(currency, type.buildingType);
    return Roughly(price) <= Owned(currency);
}

/// The tenths of a house to buy now.
int StepsToRefill(const ResourceHouseManagerBase& house) {
    // A house that holds 500 has steps of 50. With 320 in stock, room is 10 - 6.4 = 3.6 steps.
    const double step = Roughly(house.maxValue) / sliderSteps;
    const double room = sliderSteps - Roughly(house.statsBase->currentValue) / step;
    const double stepPrice = step * GetResStats(house.statsBase->resourceType).resourcePriceCoeff;
    const double affordable = Owned(CurrencyType::gold) / stepPrice;
    // Zero means that no task wants more of this resource, and leads on to the rule for ordinary
    // refills.
    if (const int wanted = StillWanted({MissionKind::buyResource, static_cast<int>(house.houseType)})) {
        // If 120 are wanted in steps of 50, enough is 3.
        const double enough = std::ceil(wanted / step);
        // The cast cuts fractions off, so neither the room nor the gold is exceeded: 3.6 steps
        // become 3.
        const auto steps = static_cast<int>(std::min({enough, room, affordable}));
        // Small needs are still served: if one step is enough, one is bought. If three are needed
        // and gold covers two, the bot buys none and saves up.
        return steps >= std::min<double>(enough, stepsWorthAVisit) ? steps : 0;
    }
    const bool hasEffect = house.statsBase->resourceType != ResourceType::iron;
    // A twentieth of the gold has to cover ten steps, so the wallet must be worth at least 200 of
    // them.
    return hasEffect && house.IsWarning() && affordable * refillShare >= sliderSteps ? sliderSteps : 0;
}

}  // namespace

void RaiseBuildings(Hands& hands) {
    for (const MissionTask task : OpenTasks(MissionKind::buildBuilding)) {
        const std::string_view name = NameOf(static_cast<BuildingType>(task.number));
        hands.Tap(fmt::format("{}/noticeIconBtn", name));
        hands.Tap("buyByGoldBtn");
        // Waits until the building stands before turning to the next task.
        hands.driver.UntilVisible(fmt::format("{}/body", name));
    }
}

void UpgradeConstructions(Hands& hands) {
    for (ConstructionType type : WantedUpgrades()) {
        const auto level = ConstructionManager::LevelConstruction;
        // A construction level with the Main Building, or above it, gives way to it: at 4 and 4
        // the Main Building is upgraded, and the task waits for a later round. The swap precedes
        // the price checks, which must judge what will really be bought.
        if (level(type) >= level(mainBuilding)) type = mainBuilding;
        const bool hasPotions = CanPay(type, CurrencyType::potion);
        // Diamonds are only the fallback for missing potions; with too little of both, the next
        // task gets its chance.
        if (!hasPotions && !CanPay(type, CurrencyType::diamond)) continue;
        hands.Tap("MainBuilding/body");
        hands.Tap(fmt::format("upgrade{}", NameOf(type)));
        hands.Tap(hasPotions ? "upgradeByPotionBtn" : "upgradeByDiamondBtn");
        hands.CloseAll();
    }
}

void RefillHouses(Hands& hands) {
    for (ResourceHouseManagerBase* house : ConstructionManager::Instance->resourceHouses) {
        const int steps = StepsToRefill(*house);
        if (steps == 0) continue;
        hands.Tap(house->Find("body"));
        hands.Slide("amountSlider", steps, "lessBtn", "moreBtn");
        hands.Tap("buyResourceBtn");
        hands.CloseAll();
    }
}

}  // namespace gw::bot
