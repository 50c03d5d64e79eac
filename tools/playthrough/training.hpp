#pragma once

namespace gw::bot {

class Hands;

/// Buys the soldier levels that a task asks for.
void TrainSoldiers(Hands& hands);
/// Recruits, fields and levels tanks: as far as a task asks, or with `allOut` as far as the wallet goes.
void TrainTanks(Hands& hands, bool allOut);

}  // namespace gw::bot
