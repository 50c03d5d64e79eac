/*
 * Runs the event calendar against the game's own clock, with event windows placed around the
 * current moment. The start time picks the weekday, which decides whether weekly events mix with
 * the published ones. Publishing replaces the windows and then raises the signals on which the
 * calendar and the main menu set themselves up again, so a test can change events in mid-game. The
 * checks compare the banners, the countdown on the home screen and the notice badges.
 */
#include <fmt/format.h>

#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "support/game_test.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

class Calendar : public GameTest {
protected:
    /// Starts the calendar again on these windows.
    void Publish(const EventWindows& windows) {
        // The windows have to be in place before the signals are raised, since the handlers run on
        // what they find there.
        PullSourceManager::eventWindows = windows;
        WorldClockManager::AfterInitDateFirstTime.Raise();
        MainMenuControl::OnInitScene.Raise(false);
    }

    // Offsets are measured from the game's clock at the time of the call; a negative start makes
    // an event that is already running.
    static OnlEventsStats Window(std::chrono::seconds from, std::chrono::seconds to) {
        const DateTime now = WorldClockManager::GetCurrentDateTime();
        return {Date::ConvertToDate(now + from), Date::ConvertToDate(now + to), true};
    }
};

TEST_F(Calendar, EachPublishedEventComesRunsAndGoesWhileTheDialogIsOpen) {
    options.startTime += 72h;  // A Saturday, far from the weekly events.
    Driver& game = StartAtHome();
    // Pointers to members let one loop body fill a different window each time, while the other
    // windows stay at their defaults.
    const std::pair<OnlEventsStats EventWindows::*, std::string> events[] = {
        {&EventWindows::xDiamondEvent, "xDiamondBanner"},
        {&EventWindows::noelPotionEvent, "noelPotionBanner"},
        {&EventWindows::salePotionEvent, "salePotionBanner"},
        {&EventWindows::noelWheelEvent, "noelWheelBanner"}};
    game.Tap("eventsBtn");
    for (const auto& [window, banner] : events) {
        SCOPED_TRACE(banner);
        EventWindows windows;
        windows.*window = Window(10s, 20s);
        Publish(windows);
        EXPECT_THAT(game.TextOf(banner + "/timeText"), StartsWith("Starts in"));
        EXPECT_FALSE(game.IsVisible("gotoBtn"));
        // An event that has yet to begin already counts as active, so the events button leads to
        // something during the wait.
        EXPECT_EQ(OnlEventsManager::NumberEventActive(), 1);

        // The window opens after 10 seconds and closes after 20, so the limits of 11 here and 12
        // below leave a little slack while still failing on a late change.
        game.UntilVisible(banner + "/gotoBtn", 11);
        EXPECT_EQ(game.TextOf(banner + "/timeText"), "Ends in " + game.TextOf("eventTimeText"));
        // Of these four events, the wheel alone puts a number on the events button when it starts.
        EXPECT_EQ(NoticeEffectManager::CheckEffect(NoticeType::noticeNumberIcon, game.TryFind("eventsBtn")),
                  banner == "noelWheelBanner");

        game.UntilGone(banner, 12);
        EXPECT_TRUE(game.IsVisible("noEvents"));
        EXPECT_EQ(game.TextOf("eventTimeText"), "");
    }
}

TEST_F(Calendar, TheHudFollowsTheShortestCountdownIntoFriday) {
    // The default start is midday on a Wednesday, so this is 30 seconds before Friday begins.
    options.startTime += 36h - 30s;
    Driver& game = StartAtHome();
    Publish({.xDiamondEvent = {{2020, 1, 1}, {9999, 12, 31}, true}, .salePotionEvent = Window(-1h, 2h)});
    const OnlEventsManager& calendar = *OnlEventsManager::Instance;
    // A window reaching to the year 9999 has more seconds left than an int can hold. The count
    // stops at the largest int instead of wrapping to a negative number, which would make it the
    // shortest of all.
    EXPECT_EQ(calendar.xDiamondEvent.currentTimeEvent, std::numeric_limits<int>::max());
    // The pointer refers to the calendar's own member, so addresses are compared. Friday's
    // missions start in 30 seconds and the sale ends in two hours, so the missions come first.
    EXPECT_EQ(calendar.currentMinTimeEvent, &calendar.dailyMissionEvent);

    game.Tap("eventsBtn");
    game.UntilVisible("dailyMissionFridayBanner/gotoBtn");
    game.Wait(2);
    EXPECT_THAT(game.TextOf("dailyMissionFridayBanner"), HasSubstr("Ends in 23:59"));
    // Once Friday has begun, its missions last another 24 hours and the sale becomes the nearest
    // change. About half a minute of its two hours has passed, hence 01:59.
    EXPECT_THAT(game.TextOf("eventTimeText"), StartsWith("01:59"));
    EXPECT_FALSE(game.IsVisible("slotMachineWednesdayBanner"));
}

TEST_F(Calendar, TheHudCountdownBeginsAtTheTickAfterTheStartingCount) {
    options.startTime += 72h;
    Driver& game = StartAtHome();
    std::vector<int> shown;
    const Tracked listener;
    // Subscribed before publishing, so that an announcement of the starting count would be caught
    // as well.
    OnlEventsManager::OnMinTimeEventRun.Subscribe(&listener, [&](int seconds) { shown.push_back(seconds); });
    Publish({.salePotionEvent = Window(-1h, 2h)});
    const int start = OnlEventsManager::Instance->salePotionEvent.currentTimeEvent;
    game.Wait(1.5f);
    // One and a half seconds hold a single tick, and it reports one second less than the start.
    // The starting count itself is not announced.
    EXPECT_THAT(shown, testing::ElementsAre(start - 1));
}

TEST_F(Calendar, AStoreGiftReadyDuringItsEventBadgesTheEventsBannerUntilItIsTaken) {
    options.startTime += 72h;
    Driver& game = StartAtHome();
    Publish({.xDiamondEvent = Window(-1h, 1h), .noelPotionEvent = Window(-1h, 1h)});
    // The store's tabs join the events when they are made.
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.UntilScene("MainMenu");
    EXPECT_FALSE(game.IsVisible("eventsBtn/badge"));
    // Waits for the first online gift to become ready, with a second to spare. Both events last an
    // hour and are still running, so each brings one gift to the count.
    game.Wait(static_cast<float>(GameData().listOnlineRewardStats.front().time) + 1);
    EXPECT_EQ(game.TextOf("eventsBtn/badge/count"), "2");

    const auto isBadged = [&](std::string_view banner) {
        return NoticeEffectManager::CheckEffect(NoticeType::noticeIcon,
                                                game.TryFind(fmt::format("{}/gotoBtn", banner)));
    };
    game.Tap("eventsBtn");
    EXPECT_TRUE(isBadged("xDiamondBanner"));
    EXPECT_TRUE(isBadged("noelPotionBanner"));
    // The banner's button leads to the matching tab of the store, where the gift is taken. That
    // clears the diamond banner and lowers the count by one, and the potion gift must keep its own
    // notice.
    game.Tap("xDiamondBanner/gotoBtn");
    game.Tap("diamondGiftBtn");
    game.Tap("rewardViewDialog/normalBtn");
    game.Wait(2);
    EXPECT_EQ(game.TextOf("eventsBtn/badge/count"), "1");
    game.Back();
    game.Tap("eventsBtn");
    EXPECT_FALSE(isBadged("xDiamondBanner"));
    EXPECT_TRUE(isBadged("noelPotionBanner"));
}

}  // namespace
}  // namespace gw
