#pragma once

namespace gw::bot {

class Hands;

/// Spends the free spins of the card machine.
void Research(Hands& hands);
/// Pays for the card machine's spins while the daily mission asks for them and the diamonds are plentiful.
void SpinForDailyMission(Hands& hands);
/// Starts the very rare boost cards, which do not run by themselves.
void RunBestCards(Hands& hands);
/// Plays the slot machine while a task asks for wins, and on through a beginner's luck at the bet `luckyBet`.
void PlaySlotMachine(Hands& hands, int luckyBet);

}  // namespace gw::bot
