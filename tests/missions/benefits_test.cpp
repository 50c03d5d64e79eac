/*
 * Follows the rewards for coming back: the daily and weekly calendar, the timed online box,
 * offline gold and reminders. Tests that need restarts call RunOnce several times and move
 * options.startTime between runs, so saved data carries over while the clock jumps. The others
 * stay in one run and use waits or Away. Balances are compared after each stage to catch a reward
 * paid twice or lost.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "missions/benefits/benefit_reward_control.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;
using enum RewardStatus;
using testing::ElementsAre;

// A new mine's coefficient is 100, and an ad costs 5 diamonds.
class Benefits : public GameTest {
protected:
    // Skips the intro and leaves 50 diamonds and nothing else, the base of the diamond sums below.
    static void NewPlayer(LocalData& record) {
        record.tutorialData->isTutIntroDone = true;
        record.userAssetData->listCurrency = {0, 50, 0, 0};
    }

    static int Balance(CurrencyType type) { return UserAssetManager::Balance(type).IntValue(); }
    static int Badge(int tab) { return BenefitRewardControl::Instance->tabNotes[tab]->currentValue; }

    // Dialogs may open by themselves on arrival and would cover the button, so they are closed one
    // at a time, with a pause for each to go.
    void ArriveAndOpenCalendar() {
        driver->UntilScene("MainMenu");
        driver->Wait(2);
        while (Dialog::TopDialog()) {
            driver->Back();
            driver->Wait(0.5f);
        }
        driver->Tap("benefitsBtn");
        driver->Wait(1);
    }

    // Confirms the open dialog, then dismisses cards until the panel is gone. A tap counts only
    // once the hint shows, and the last wait lets the payment reach the balance.
    void ClaimCards() {
        driver->Tap("normalBtn");
        while (GetCardPanel::IsShown()) {
            driver->UntilVisible("tapHint");
            driver->Tap("bgGetCard");
        }
        driver->Wait(3);
    }
};

TEST_F(Benefits, EachCalendarBoxPaysOnceAcrossDaysAndRestarts) {
    options.editRecord = NewPlayer;
    RunOnce([&] {
        ArriveAndOpenCalendar();
        EXPECT_EQ(Badge(0), 1);
        EXPECT_EQ(Badge(1), 0);
        driver->Tap("box0/tickBoxBtn");
        driver->Tap("normalBtn");  // The game closes with the cards still on show.
    });
    RunOnce([&] {
        ArriveAndOpenCalendar();
        EXPECT_EQ(Balance(CurrencyType::diamond), 50 + 22);  // 20, and the Benefit Center's 2.
        EXPECT_FALSE(driver->IsVisible("claimLabel"));
        // The second helping costs an ad, so the balance goes 72 - 5 + 22 = 89.
        driver->Tap("getMoreRewardBtn");
        ClaimCards();
        EXPECT_EQ(Balance(CurrencyType::diamond), 72 - 5 + 22);
        EXPECT_FALSE(driver->IsVisible("getMoreRewardBtn"));
        EXPECT_EQ(Badge(0), 0);
    });
    // Three days on, boxes 1 to 3 are open, hence a badge of 3. Giving up box 1 and taking box 2
    // leaves only today's.
    options.startTime += 3 * 24h;
    RunOnce([&] {
        ArriveAndOpenCalendar();
        EXPECT_EQ(Badge(0), 3);
        driver->Tap("box1/tickBoxBtn");
        driver->Tap("mainBtn");
        driver->Tap("box2/tickBoxBtn");
        driver->Tap("secondBtn");
        ClaimCards();
        EXPECT_EQ(Balance(CurrencyType::potion), 300);
        EXPECT_EQ(Badge(0), 1);
        EXPECT_THAT(DailyRewardDataManager::Instance->data->dailyStatus,
                    ElementsAre(takenTwice, givenUp, takenOnce, notTaken, notTaken, notTaken, notTaken));
    });
    // Seven days after the first claim a new week begins, so box 0 can be claimed again.
    options.startTime += 4 * 24h;
    RunOnce([&] {
        ArriveAndOpenCalendar();
        EXPECT_TRUE(driver->IsVisible("box0/claimLabel"));
        driver->Tap("weeklyTab");
        driver->Wait(1);
        driver->Tap("box0/tickBoxBtn");
        ClaimCards();
    });
    options.startTime += 24h;
    RunOnce([&] {
        ArriveAndOpenCalendar();
        driver->Tap("weeklyTab");
        EXPECT_FALSE(driver->IsVisible("claimLabel"));
        // The weekly box added 1000 to the earlier 300, and a day later it is neither offered nor
        // paid again.
        EXPECT_EQ(Balance(CurrencyType::potion), 1300);
    });
}

TEST_F(Benefits, AnOnlineBoxWalksItsStepsAndCountsInOtherScenes) {
    Driver& game = StartAtHome(NewPlayer);
    // The box is not due yet, so this tap must open nothing.
    game.Tap(game.TryFind("onlReward")->ScreenPosition());
    EXPECT_FALSE(Dialog::IsOpenDialog());
    game.Wait(60);
    game.Tap("onlReward");
    game.Tap("normalBtn");
    EXPECT_EQ(game.TextOf("onlRewardText"), "02:00");
    game.Wait(3);
    EXPECT_EQ(Balance(CurrencyType::gold), 315);  // 3 x 100, and the Gift Store's 5%.
    // Claiming at home must not advance the separate counter of another online box.
    EXPECT_EQ(DailyRewardDataManager::OnlReward("store potion").currentValue, 0);

    LoadSceneManager::LoadScene(SceneName::WorldMap);
    game.Wait(120);
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.Tap("collectOfflineBtn");
    game.Wait(3);
    // Read only after the offline gold is collected, so that the difference holds the box's reward
    // alone: 6000 plus the same 5%.
    const int before = Balance(CurrencyType::gold);
    game.Tap("onlReward");
    game.Tap("adsBtn");
    game.Wait(3);
    EXPECT_NEAR(Balance(CurrencyType::gold) - before, 6300, 1);

    // Claims past the last step must stay on it, at 15 minutes, and not run off the end.
    for (int claims = 0; claims < 10; ++claims) DailyRewardDataManager::UpCurrentOnlValue("home");
    EXPECT_EQ(game.TextOf("onlRewardText"), "15:00");
}

TEST_F(Benefits, OfflineGoldSurvivesClosingTheGameBeforeItsDialogAndPaysOnce) {
    options.editRecord = NewPlayer;
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    options.startTime += 30h;
    // This run ends before the dialog can open, so the gold must already be saved.
    RunOnce([&] {
        driver->UntilScene("MainMenu");
        EXPECT_FALSE(Dialog::IsOpenDialog());
    });
    RunOnce([&] {
        driver->UntilScene("MainMenu");
        driver->Wait(3);
        EXPECT_FALSE(Dialog::IsOpenDialog());
        // The mine earns one gold a second. Thirty hours would be 108,000, but the payment stops
        // at 24 hours, 86,400.
        EXPECT_NEAR(Balance(CurrencyType::gold), 86'400, 1);
    });
}

TEST_F(Benefits, EachAbsencePaysItsOwnGoldWhateverBecomesOfTheTenfoldOffer) {
    Driver& game = StartAtHome(NewPlayer);
    game.Away(59);
    game.Wait(1);
    EXPECT_FALSE(Dialog::IsOpenDialog());

    game.Away(1000);
    game.Wait(1);
    // The second absence comes while the offer for the first is still open. The plain button then
    // collects the 200, and the tenfold one pays 10 x 1000 for the first.
    game.Away(200);
    game.Tap("collectOfflineBtn");
    game.Tap("eventsDialog/closeBtn");
    game.Tap("collectX10Btn");
    game.Wait(3);
    EXPECT_NEAR(Balance(CurrencyType::gold), 200 + 10'000, 15);

    // An empty wallet cannot pay for the ad, so backing out of the tenfold offer must still give
    // the plain 500.
    UserAssetManager::Instance->data->listCurrency = {};
    game.Away(500);
    game.Tap("collectX10Btn");
    game.Wait(1);
    game.Back();
    game.Wait(3);
    EXPECT_NEAR(Balance(CurrencyType::gold), 500, 1);
}

TEST_F(Benefits, AnsweringAReminderPaysOnce) {
    using Type = device::InputEvent::Type;
    Driver& game = StartAtHome(NewPlayer);
    game.Send({.type = Type::Background});
    // The pending reminder is looked up only after the game has gone to the background, and at(0)
    // throws if there is none.
    game.Send({.type = Type::ReminderClicked, .reminderId = game.GetDevice().GetReminders().Pending().at(0).id});
    game.Send({.type = Type::Foreground});
    ClaimCards();
    EXPECT_EQ(Balance(CurrencyType::diamond), 55);

    game.Away(5);
    // Neither another absence nor reloading the menu may offer the answered reminder's reward
    // again.
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.Wait(5);
    EXPECT_FALSE(Dialog::IsOpenDialog());
}

}  // namespace
}  // namespace gw
