/*
 * Picks the result of a spin, turns it into three symbols and works out the prize. ResultRate
 * prepares the rates that RandomResult draws with, RandomFaces then dresses the result, and Prize
 * takes the winning row. No state is kept here, so the caller has to supply the count of earlier
 * spins.
 */
#include "events/slot_machine/slot_rules.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/random_no_repeat.hpp"
#include "events/calendar/onl_events_manager.hpp"

namespace gw::SlotRules {
namespace {

// Indexed by spins already made: the first spin pays 10 times the bet, the next ones 50, 20 and
// 100.
constexpr std::array firstResults{4, 1, 3, 0};
constexpr int pairRow = 5;
constexpr int cherryRow = 6;
constexpr int cherry = 4;

Faces PairFaces() {
    RandomNoRepeat<int> symbols({0, 1, 2, 3, cherry});
    const int paired = symbols.Random();
    Faces faces{paired, paired, paired};
    faces[Random::Range(0, 2)] = symbols.Random();
    return faces;
}

Faces UnmatchedFaces() {
    RandomNoRepeat<int> symbols({0, 1, 2, 3});
    return {symbols.Random(), symbols.Random(), symbols.Random()};
}

}  // namespace

Rates ResultRate(float barEffect) {
    Rates rates = GameData().slotMachineRate;
    for (float& rate : rates) rate += barEffect;
    return rates;
}

int RandomResult(int spinsBefore, const Rates& rates) {
    const bool isFixed = spinsBefore >= 0 && spinsBefore < std::ssize(firstResults);
    return isFixed ? firstResults[spinsBefore] : Master::RandomRate(rates);
}

// Results 0 to 4 show the symbol of the same number on every reel, so 2 gives 2, 2, 2. A loss
// falls through to three different symbols without a cherry.
Faces RandomFaces(int result) {
    if (result < symbolCount) return {result, result, result};
    if (result == pairRow) return PairFaces();
    Faces faces = UnmatchedFaces();
    if (result == cherryRow) faces[Random::Range(0, reelCount)] = cherry;
    return faces;
}

bool CheckOpRewardEvent(int row) {
    return std::ranges::count(OnlEventsManager::listOptionRewardSlotMachineEvent, row) > 0;
}

// A loss must not reach this, because `at` throws for an index past the last row.
Number Prize(const Number& bet, int row, bool isInEvent) {
    const int factor = isInEvent && CheckOpRewardEvent(row) ? OnlEventsManager::slotMachineWednesdayEventCoeff : 1;
    return bet * static_cast<float>(rewardCoeff.at(row) * factor);
}

}  // namespace gw::SlotRules
