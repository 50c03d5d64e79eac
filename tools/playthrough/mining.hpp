#pragma once

namespace gw::bot {

class Hands;

/// Keeps auto-collect running, or empties the factories by hand while it cannot be paid for.
void CollectGold(Hands& hands);
/// Buys the next factory if a task asks for one, or if it is cheap.
void BuyFactory(Hands& hands);
/// Spends on the lines that pay back soonest, and on those that the tasks ask for.
void UpgradeFactories(Hands& hands);
/// Buys the cheapest levels while the daily mission asks for levels, as far as the savings for a task allow.
void UpgradeForDailyMission(Hands& hands);
/// Raises a finished factory to its next tier, if that serves a task or costs little.
void RaiseTier(Hands& hands);

}  // namespace gw::bot
