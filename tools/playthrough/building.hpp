#pragma once

namespace gw::bot {

class Hands;

/// Puts up the buildings that the tasks ask for.
void RaiseBuildings(Hands& hands);
/// Upgrades what the tasks ask for, and the Main Building where it stands in the way.
void UpgradeConstructions(Hands& hands);
/// Refills the houses that have run low, if a task asks for it or it costs little.
void RefillHouses(Hands& hands);

}  // namespace gw::bot
