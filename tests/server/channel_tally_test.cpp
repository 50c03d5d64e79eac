#include "support/channel_tally.hpp"

#include <gtest/gtest.h>

namespace gw {
namespace {

/// Three listeners and three messages, heard as each case lists them: the counts that the crowd bench prints must show
/// each fault on its own, and none where there is none.
TEST(ChannelTally, CountsWhatEachListenerMissedHeardTwiceOrHeardOutOfOrder) {
    struct Hearing {
        int listener;
        int number;
    };
    struct Case {
        const char* name;
        std::vector<Hearing> hearings;
        std::int64_t missing, duplicated, reordered;
    };
    const std::vector<Hearing> all = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const auto without = [&](std::size_t at) {
        std::vector<Hearing> some = all;
        some.erase(some.begin() + static_cast<std::ptrdiff_t>(at));
        return some;
    };
    const auto with = [&](std::vector<Hearing> some, std::size_t at, Hearing hearing) {
        some.insert(some.begin() + static_cast<std::ptrdiff_t>(at), hearing);
        return some;
    };
    const Case cases[] = {
        {"all, in order", all, 0, 0, 0},
        {"one dropped", without(4), 1, 0, 0},
        {"one heard twice", with(all, 5, {1, 1}), 0, 1, 0},
        {"one heard twice and another dropped", with(without(7), 5, {1, 1}), 1, 1, 0},
        {"two swapped for one listener", with(without(4), 7, {1, 1}), 0, 0, 1},
        {"a late first hearer", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}, 3, 0, 2},
    };
    for (const Case& c : cases) {
        ChannelTally tally(3);
        for (int i = 0; i < 3; ++i) tally.Send();
        // Only a first hearing is timed.
        std::int64_t first = 0;
        for (const Hearing& h : c.hearings) first += tally.Hear(h.listener, h.number);
        EXPECT_EQ(first, 9 - c.missing) << c.name;
        EXPECT_EQ(tally.MissingCount(), c.missing) << c.name;
        EXPECT_EQ(tally.DuplicatedCount(), c.duplicated) << c.name;
        EXPECT_EQ(tally.ReorderedCount(), c.reordered) << c.name;
    }
}

TEST(ChannelTally, RefusesAMessageThatWasNeverSent) {
    ChannelTally tally(1);
    tally.Send();
    EXPECT_THROW(tally.Hear(0, 1), std::runtime_error);
    EXPECT_THROW(tally.Hear(0, -1), std::runtime_error);
}

}  // namespace
}  // namespace gw
