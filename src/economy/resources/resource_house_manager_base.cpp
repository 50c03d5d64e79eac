/*
 * Keeps a house's capacity and times in step with its record and shows a warning while little time
 * is left. Setup, an upgrade of this kind of house and a purchase each recompute what they changed
 * and then call UpdateWarning, which compares the times. How the stock drains is left to
 * RunResource in the subclasses.
 */
#include "economy/resources/resource_house_manager_base.hpp"

#include <algorithm>

#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "ui/rewards/money_up.hpp"

namespace gw {
namespace {

constexpr float warningShare = 0.1f;

/// By ResourceType.
constexpr std::array houseWords{"house", "turbine", "garage", "hospital", "protect"};
constexpr std::array resourceWords{"food", "electric", "oil", "blood", "iron"};

TextData Description(ResourceType type, int line, std::vector<std::string> inserts) {
    if (type == ResourceType::iron) inserts.clear();
    return {"resources", houseWords[IndexOf(type)] + (" descrip " + std::to_string(line)), std::move(inserts)};
}

}  // namespace

void ResourceHouseManagerBase::OnCreate() {
    Construction::OnCreate();
    marker->Find<Image>("icon")->SetPicture(LoadSource::ResourceIcon(ResourceOf(houseType)));
    ConstructionManager::OnChangeInforCity.Subscribe(this, [this](bool show) { nameLabel->SetActive(show); });
    ResourcesDataManager::OnUpgradeResourceHouse.Subscribe(this, [this](ResourceHouseType type) {
        // An upgrade of another kind of house raises this event too, so each house picks out its
        // own.
        if (type == houseType) SetupResourceInfor();
    });
}

void ResourceHouseManagerBase::OnTap() {
    // Before Setup there is no record for the panel to read.
    if (statsBase) BotViewPanel::OpenBuyResourcePanel(this);
}

void ResourceHouseManagerBase::Setup(std::shared_ptr<ResourceHouseData> record) {
    statsBase = std::move(record);
    SetupResourceInfor();
}

void ResourceHouseManagerBase::SetupResourceInfor() {
    const int factories = ResourcesDataManager::NumberFactory();
    maxValue = statsBase->CalculateResourceCapacity();
    maxTime = statsBase->MaxTimeHouse(factories);
    resourceTime = statsBase->CurrentTimeHouse(factories);
    UpdateWarning();
}

void ResourceHouseManagerBase::BuyResource(const Number& amount) {
    if (amount.IsZero()) return;
    Find<MoneyUp>("moneyUp")->ShowResources(statsBase->resourceType, amount);
    // The sum stops at the capacity: 950 of 1000 plus 100 gives 1000.
    statsBase->currentValue = std::min(statsBase->currentValue + amount, maxValue);
    // The time has to follow the new stock first, because the warning below and the clock of a
    // factory-fed house both start from it.
    resourceTime = statsBase->CurrentTimeHouse(ResourcesDataManager::NumberFactory());
    UpdateWarning();
    RunResource();
}

bool ResourceHouseManagerBase::IsWarning() const {
    // With 600 seconds for a full house, the warning starts at 60.
    return static_cast<float>(maxTime) * warningShare >= static_cast<float>(resourceTime);
}

void ResourceHouseManagerBase::UpdateWarning() {
    // The marker's own state remembers the last result, so repeated calls on a running clock
    // neither restart the blinking nor repeat the sound.
    if (marker->IsActiveSelf() == IsWarning()) return;
    marker->SetActive(IsWarning());
    auto* sign = marker->Find<Image>("warningImage");
    Tween::KillAll(sign);
    if (!IsWarning()) return;
    TweenManager::BlinkImage(sign);
    MusicManager::PlaySound("warning", {.ignoreIfPlaying = true});
}

std::vector<TextData> ResourceHouseManagerBase::ListDes() const {
    const ResourceType type = statsBase->resourceType;
    return {Description(type, 0, {EffectText(statsBase->EffectCoeff())}),
            Description(type, 1, {std::to_string(GetResStats(type).deltaResDecrease)})};
}

std::vector<UpgradeDetail> ResourceHouseManagerBase::UpgradedDetail() const {
    const std::string capacity = resourceWords[IndexOf(statsBase->resourceType)] + std::string(" capacity");
    // The last figure is the gain, not the new total: 1000 now and 1200 next gives 200.
    return {{{"resources", "current " + capacity},
             {"resources", "next " + capacity},
             maxValue.DisplayNumber(),
             (statsBase->CalculateResourceCapacity(1) - maxValue).DisplayNumber()}};
}

}  // namespace gw
