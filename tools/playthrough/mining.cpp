#include "playthrough/mining.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/mine_progress.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"

namespace gw::bot {
namespace {

/// The shares of the wallet that go at once on something that no task asks for.
constexpr double upgradeShare = 0.5;
constexpr double spareShare = 0.25;
/// While the bot saves up, it still buys what costs less than this share of the goal.
constexpr double trifleShare = 0.02;
/// A line that pays back more slowly than this share of the best one's rate is not worth the gold.
constexpr double worthwhileShare = 0.3;
constexpr double taskPreference = 1000;
constexpr int factoriesPerVisit = 3;
constexpr std::array multiples{1, 10, 20, 50};
/// By FactoryLine: its row, and about what share of the factory's income a level is worth.
constexpr std::array lineRows{"timeRow", "chanceRow", "goldRow", "capacityRow"};
constexpr std::array lineGains{0.02, 0.01, 0.1, 0.005};

struct Upgrade {
    int slot = 0;
    FactoryLine line = FactoryLine::gold;

    const FactoryProduction& Production() const { return GoldMineControl::GetFactory(slot)->Production(); }
    MissionTask Task() const { return {MissionKind::upgradeFactoryLine, static_cast<int>(line)}; }
    double Price(int levels = 1) const {
        return Roughly(Production().Offer(line, levels, GoldFactoryControl::Boosts()).price);
    }
    /// The income gained for each coin spent.
    double Yield() const {
        const double income = Roughly(Production().GoldValue()) / Production().Data().GetTimeFactory();
        return income * lineGains[IndexOf(line)] / Price();
    }
};

bool IsRunning(int slot) {
    return GoldMineControl::GetFactory(slot)->IsRunning();
}

std::vector<Upgrade> UpgradesOnOffer() {
    std::vector<Upgrade> upgrades;
    for (int slot = 0; slot < Mine().NumberFactory(); ++slot) {
        for (const FactoryLine line : allFactoryLines) {
            if (IsRunning(slot) && !Mine().listGoldFactory[slot]->IsMaxLevel(line)) upgrades.push_back({slot, line});
        }
    }
    return upgrades;
}

bool MayBuildFactory() {
    return GoldMineControl::Instance->nextGoldFactory && PlayerLevel() >= RequiredLevelToBuild(Mine().NumberFactory());
}

double FactoryPrice() {
    return Roughly(GoldMineControl::Instance->PriceOfFactory()[0]);
}

/// The factory of at most this tier that is nearest to its next one.
std::optional<int> LeadingFactory(int topTier) {
    const auto rank = [](int slot) {
        return std::pair(Mine().listGoldFactory[slot]->tier, TotalLevels(*Mine().listGoldFactory[slot]));
    };
    std::optional<int> leader;
    for (int slot = 0; slot < Mine().NumberFactory(); ++slot) {
        if (rank(slot).first <= topTier && (!leader || rank(slot) > rank(*leader))) leader = slot;
    }
    return leader;
}

/// The factory on which a task for a tier depends.
std::optional<int> FactoryToRaise() {
    const std::vector<MissionTask> tasks = OpenTasks(MissionKind::upgradeFactoryTier);
    return tasks.empty() ? std::nullopt : LeadingFactory(tasks.front().number);
}

/// The gold that a task is waiting for.
double SavingsGoal() {
    if (IsWanted({MissionKind::buildFactory}) && MayBuildFactory()) return FactoryPrice();
    const std::optional<int> slot = FactoryToRaise();
    if (!slot || !Mine().listGoldFactory[*slot]->IsUpgradeAble()) return 0;
    return Roughly(Mine().listGoldFactory[*slot]->TierStats().moneyUpgrade[0]);
}

bool ServesTask(const Upgrade& upgrade) {
    return IsWanted(upgrade.Task()) || upgrade.slot == FactoryToRaise();
}

double BudgetFor(const Upgrade& upgrade) {
    const double gold = Owned(CurrencyType::gold);
    if (ServesTask(upgrade)) return gold;
    return std::max((gold - SavingsGoal()) * upgradeShare, std::min(gold, SavingsGoal() * trifleShare));
}

/// The best upgrade that the bot will pay for now, in the whole mine or in one slot.
std::optional<Upgrade> ChooseUpgrade(std::optional<int> onlySlot = {}) {
    const std::vector<Upgrade> offers = UpgradesOnOffer();
    double bestYield = 0;
    for (const Upgrade& offer : offers) bestYield = std::max(bestYield, offer.Yield());

    std::optional<Upgrade> choice;
    double choiceScore = 0;
    for (const Upgrade& offer : offers) {
        if ((onlySlot && offer.slot != onlySlot) || offer.Price() > BudgetFor(offer)) continue;
        const bool isTrifle = offer.Price() < Owned(CurrencyType::gold) * trifleShare;
        const double score = offer.Yield() * (ServesTask(offer) ? taskPreference : 1);
        if (score <= choiceScore || (!isTrifle && score < bestYield * worthwhileShare)) continue;
        choice = offer;
        choiceScore = score;
    }
    return choice;
}

/// The cheapest level on offer that the bot will pay for, whatever it pays back: a daily mission counts levels.
std::optional<Upgrade> CheapestUpgrade() {
    std::vector<Upgrade> offers = UpgradesOnOffer();
    std::erase_if(offers, [](const Upgrade& offer) { return offer.Price() > BudgetFor(offer); });
    if (offers.empty()) return std::nullopt;
    return std::ranges::min(offers, {}, [](const Upgrade& offer) { return offer.Price(); });
}

void Buy(Hands& hands, const Upgrade& upgrade) {
    int multiple = std::ssize(multiples) - 1;
    while (multiple > 0 && upgrade.Price(multiples[multiple]) > BudgetFor(upgrade) * spareShare) --multiple;
    hands.Tap(fmt::format("multiple{}", multiple));
    hands.Tap(fmt::format("{}/upgradeBtn", lineRows[IndexOf(upgrade.line)]));
}

void OpenFactory(Hands& hands, int slot) {
    hands.Tap(GoldMineControl::GetFactory(slot)->Find("body"));
}

bool IsReadyToRaise(int slot, double walletShare) {
    const GoldFactoryData& factory = *Mine().listGoldFactory[slot];
    const auto isAffordable = [&](const Currency& price) {
        return Roughly(price.amount) <= Owned(price.type) * walletShare;
    };
    return IsRunning(slot) && factory.IsUpgradeAble() && !factory.IsTopTier() &&
           std::ranges::all_of(factory.TierStats().TierUpgradePrice(), isAffordable);
}

bool IsWantedLineSoldOut() {
    const std::vector<Upgrade> offers = UpgradesOnOffer();
    return std::ranges::any_of(OpenTasks(MissionKind::upgradeFactoryLine),
                               [&](MissionTask task) { return std::ranges::count(offers, task, &Upgrade::Task) == 0; });
}

std::optional<int> ChooseFactoryToRaise() {
    if (const std::optional<int> slot = FactoryToRaise(); slot && IsReadyToRaise(*slot, 1)) return slot;
    if (FactoryToRaise() && !IsWantedLineSoldOut()) return std::nullopt;
    const double share = IsWantedLineSoldOut() ? 1 : spareShare;
    for (int slot = 0; slot < Mine().NumberFactory(); ++slot) {
        // Only of the lowest tier, which keeps the mine level and the higher tiers for their chapters.
        if (Mine().listGoldFactory[slot]->tier == Mine().MinTier() && IsReadyToRaise(slot, share)) return slot;
    }
    return std::nullopt;
}

}  // namespace

void CollectGold(Hands& hands) {
    if (GoldMineControl::IsAutoCollect()) return;
    if (hands.CanSpareDiamonds(GameData().noAdsDiamond)) {
        hands.Tap("autoCollectBtn");
        hands.Tap("adsBtn");
        return;
    }
    for (int slot = 0; slot < Mine().NumberFactory(); ++slot) {
        const std::string button = fmt::format("factory{}/collectBtn", slot);
        if (hands.driver.IsVisible(button)) hands.Tap(button);
    }
}

void BuyFactory(Hands& hands) {
    const double share = IsWanted({MissionKind::buildFactory}) ? 1 : spareShare;
    if (!MayBuildFactory() || FactoryPrice() > Owned(CurrencyType::gold) * share) return;
    hands.Tap("buildFactory");
    hands.Tap("buyByGoldBtn");
}

void UpgradeFactories(Hands& hands) {
    for (int visited = 0; visited < factoriesPerVisit; ++visited) {
        std::optional<Upgrade> upgrade = ChooseUpgrade();
        if (!upgrade) return;
        OpenFactory(hands, upgrade->slot);
        for (int bought = 0; upgrade && bought < hands.manner.purchasesPerFactory; ++bought) {
            Buy(hands, *upgrade);
            upgrade = ChooseUpgrade(upgrade->slot);
        }
        hands.CloseAll();
    }
}

void UpgradeForDailyMission(Hands& hands) {
    const auto isWanted = [] { return DailyStillWanted(DailyMissionName::upgradeLevel) > 0; };
    for (int visited = 0; visited < factoriesPerVisit && isWanted(); ++visited) {
        std::optional<Upgrade> upgrade = CheapestUpgrade();
        if (!upgrade) return;
        const int slot = upgrade->slot;
        OpenFactory(hands, slot);
        for (int bought = 0;
             upgrade && upgrade->slot == slot && bought < hands.manner.purchasesPerFactory && isWanted(); ++bought) {
            Buy(hands, *upgrade);
            upgrade = CheapestUpgrade();
        }
        hands.CloseAll();
    }
}

void RaiseTier(Hands& hands) {
    const std::optional<int> slot = ChooseFactoryToRaise();
    if (!slot) return;
    OpenFactory(hands, *slot);
    hands.Tap("tierBtn");
    hands.Tap("improveBtn");
    hands.driver.Until([&] { return IsRunning(*slot); }, "the rebuilt factory");
    hands.driver.Wait(1);
}

}  // namespace gw::bot
