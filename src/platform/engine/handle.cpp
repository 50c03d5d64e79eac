/*
 * Lends each Tracked a generation counter and notes its value; Expire steps the counter, which
 * makes every copy of that lifetime read as dead, and hands it back for reuse.
 */
#include "platform/engine/handle.hpp"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw {
namespace {

struct Counters {
    // A deque, because growing at the end leaves the addresses held by lifetimes valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> spare;
    std::uint64_t departures = 0;
};

Counters& TheCounters() {
    // Never destroyed: static handles are read while other statics are torn down.
    static Counters& counters = *new Counters;
    return counters;
}

}  // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.spare.empty()) counters.spare.push_back(&counters.all.emplace_back(0));
    lifetime.generation = counters.spare.back();
    lifetime.expected = *lifetime.generation;
    counters.spare.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor may follow an early Expire. A second pass would put the counter in `spare`
    // twice and lend it to two objects.
    if (!lifetime.IsAlive()) return;
    ++*lifetime.generation;
    Counters& counters = TheCounters();
    counters.spare.push_back(lifetime.generation);
    ++counters.departures;
}

std::uint64_t Tracked::Departures() {
    return TheCounters().departures;
}

void ThrowNullHandle(const char* where) {
    throw std::logic_error(std::string("A null handle was followed in ") + where);
}

}  // namespace gw
