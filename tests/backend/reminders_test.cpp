/*
 * Checks the reminders twice: first the plan alone, worked out from a time of day and a number of
 * seconds, then a running game that goes away, comes back and is opened by a click.
 */
#include "backend/reminders/mobile_notification_manager_android.hpp"
#include "backend/reminders/reminder_plan.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;
using Reminding = GameTest;

TEST(ReminderPlan, SkipsAnEveningThatHasPassedAndAHouseThatIsAllButEmpty) {
    const auto noon = PlanReminders(12h, 31s);
    ASSERT_EQ(noon.size(), 18u);
    // Evening means 20:30: 8.5 hours after noon, but 23.5 hours after 21:00, when today's has
    // passed.
    EXPECT_EQ(noon[0].delay, 8h + 30min);
    EXPECT_EQ(noon[16].delay, 450min);
    // 31 s gives a last reminder at 31 + 300 = 331 s, while 30 s gives none.
    EXPECT_EQ(noon[17].delay, 331s);
    EXPECT_EQ(noon[17].text.key, "resou noti");

    const auto night = PlanReminders(21h, 30s);
    ASSERT_EQ(night.size(), 16u);
    EXPECT_EQ(night[0].delay, 23h + 30min);
}

TEST_F(Reminding, LastsOnlyWhileAwayAndAClickIsRemembered) {
    using Type = device::InputEvent::Type;
    StartAtHome();
    device::Reminders& reminders = driver->GetDevice().GetReminders();
    int clicks = 0;
    Tracked listener;
    MobileNotificationManagerAndroid::OnOpenedAtHome.Subscribe(&listener, [&] { ++clicks; });

    driver->Away(46 * 60);
    EXPECT_FALSE(driver->GetDevice().ShownReminders().empty());
    EXPECT_TRUE(reminders.Pending().empty());
    EXPECT_EQ(clicks, 0);

    // The click arrives in the background, so the game has to report it when it is back in front.
    driver->Send({.type = Type::Background});
    driver->Send({.type = Type::ReminderClicked, .reminderId = reminders.Pending().at(0).id});
    driver->Send({.type = Type::Foreground});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gw
