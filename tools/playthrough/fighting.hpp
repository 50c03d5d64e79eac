#pragma once

namespace gw::bot {

class Hands;

/// Whether a battle at a camp can be paid for: with the energy at hand or, if `mayBuy`, with energy from spare
/// diamonds.
bool HasEnergyFor(const Hands& hands, int camp, bool mayBuy);
/// Attacks a camp of a level, from home or from the result of the last battle, and fights it out. True for a victory.
bool FightCamp(Hands& hands, int camp);

}  // namespace gw::bot
