/*
 * Checks that event windows and gift codes survive JSON records and open and close at the right
 * second. Two tests write records into a JSON tree, damage part of it and read it back, expecting
 * only the bad entry to be lost. The weekly test builds its window straight from a date.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/record_json.hpp"
#include "events/calendar/onl_events_stats.hpp"
#include "events/gift_codes/gift_code_stat.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

TEST(EventRecords, AWeeklyEventIsAnnouncedADayAheadAndIncludesItsLastSecond) {
    // 25 December 2026 is a Friday, so the 24th is the day ahead and the 23rd is still too early.
    const std::pair<Date, EventState> cases[] = {
        {{2026, 12, 23, 12, 0, 0}, EventState::NonActive}, {{2026, 12, 24, 23, 59, 59}, EventState::NotYetEvent},
        {{2026, 12, 25, 0, 0, 0}, EventState::InEvent},    {{2026, 12, 25, 23, 59, 59}, EventState::InEvent},
        {{2026, 12, 26, 0, 0, 0}, EventState::NonActive},
    };
    for (const auto& [now, state] : cases) {
        const OnlEventsStats friday = OnlEventsStats::Weekly(std::chrono::Friday, now);
        EXPECT_EQ(friday.CheckEventState(Date::ConvertToDateTime(now)), state) << now.DisplayDate();
    }
}

TEST(EventRecords, AMalformedWindowIsSkippedAlone) {
    json events;
    WriteRecord(events["Game events"]["XmasWheel"], OnlEventsStats{{2026, 12, 1}, {2026, 12, 31}, true});
    // April has 30 days, so this end date does not exist. The flag is written as true, so reading
    // false below shows that the window was dropped.
    WriteRecord(events["Potion events"]["Sale events"], OnlEventsStats{{2026, 4, 1}, {2026, 4, 31}, true});
    events["Diamond events"] = 5;

    const EventWindows windows = ReadEventWindows(events);
    EXPECT_EQ(windows.noelWheelEvent.endTime, (Date{2026, 12, 31}));
    EXPECT_FALSE(windows.salePotionEvent.isActive);
    EXPECT_FALSE(windows.xDiamondEvent.isActive);
}

TEST(EventRecords, GiftCodesKeepTheirOrderPastGapsAndMalformedEntries) {
    json node;
    // As string keys these sort 0, 10, 2, 3, so the expected result needs numeric order, and the
    // missing 1 must not end the reading.
    for (const int id : {0, 2, 3, 10}) {
        WriteRecord(node[std::to_string(id)], GiftCodeStat{{2026, 1, 1}, {2026, 1, 2}, "CODE", "", id});
    }
    node["3"].erase("endTime");

    std::vector<int> ids;
    for (const GiftCodeStat& code : ReadGiftCodes(node)) ids.push_back(code.idReward);
    EXPECT_EQ(ids, (std::vector{0, 2, 10}));
    EXPECT_TRUE(ReadGiftCodes(json("text")).empty());

    const DateTime end = Date::ConvertToDateTime({2026, 1, 2});
    EXPECT_TRUE(ReadGiftCodes(node)[0].IsValidAt(end));
    EXPECT_FALSE(ReadGiftCodes(node)[0].IsValidAt(end + 1s));
}

}  // namespace
}  // namespace gw
