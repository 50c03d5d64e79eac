/*
 * Drives the slot machine, the treasure card spinner and the event wheel through their screens,
 * and compares the wallet and saved counters with what was shown. The fixture starts the game with
 * chosen currencies and an optional edit of the save, and the tests then tap, wait and read
 * balances. Many steps press a button at a wrong moment, while a machine is busy or after a prize
 * is taken, to show that nothing is charged or paid twice.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "events/reels/reel.hpp"
#include "events/wheel/event_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "support/game_test.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;

class Machines : public GameTest {
protected:
    // The currencies are set before the edit runs, so an edit can still override them. The lambda
    // copies its arguments, so it does not depend on the caller's variables.
    Driver& StartWith(int gold, int diamonds, const std::function<void(LocalData&)>& edit = {}) {
        return StartAtHome([=](LocalData& record) {
            record.userAssetData->listCurrency[0] = gold;
            record.userAssetData->listCurrency[1] = diamonds;
            if (edit) edit(record);
        });
    }

    // Replaces the whole saved wheel record, so fields left out of the argument take the defaults
    // of NoelWheelData, including the starting snow.
    Driver& StartAtWheel(int diamonds, const NoelWheelData& wheel) {
        StartWith(0, diamonds, [wheel](LocalData& record) { record.eventData->noelWheelData = wheel; });
        driver->Tap("eventsBtn");
        driver->Tap("noelWheelBanner/gotoBtn");
        driver->Wait(1);
        return *driver;
    }

    static int Gold() { return UserAssetManager::Balance(CurrencyType::gold).IntValue(); }
    static int Diamonds() { return UserAssetManager::Balance(CurrencyType::diamond).IntValue(); }
    static NoelWheelData& Wheel() { return EventDataManager::Wheel(); }
    // Calls the button component directly instead of touching the screen, which lets a test press
    // a button that a finger might not reach. The id must name an existing object with a Button.
    void Click(std::string_view id) { driver->TryFind(id)->Get<Button>()->Click(); }
};

TEST_F(Machines, SlotsPayOnlyTheLitRowOnceAndDoubleItOnWednesday) {
    Driver& game = StartWith(1000, 50);
    game.Tap("slotMachine");
    game.Wait(1);
    game.Tap("betBtn1");
    game.Tap("slotSpinBtn");
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Diamonds(), 30);

    // The reels are still turning, so neither this early claim nor the second spin may do
    // anything: the diamonds stay at 30.
    Click("prizeRow4");
    Click("slotSpinBtn");
    // Gold gained in mid-spin must not alter the prize, which follows the 500 already bet. The
    // final sum is 500 left + 100 added + 500 x 10 x 2 = 10600.
    UserAssetManager::AddCurrenciesUser({CurrencyType::gold, 100});
    game.Wait(3);
    Click("prizeRow0");
    EXPECT_FALSE(game.IsVisible("rewardText"));
    EXPECT_EQ(Diamonds(), 30);
    for (const char* reel : {"slot0", "slot1", "slot2"}) {
        EXPECT_EQ(game.TryFind(reel)->Get<Reel>()->ShownCell()->Get<Image>()->GetPicture()->name, "slots/symbol/4");
    }

    game.Tap("prizeRow4");
    // Closing the reward dialog without claiming keeps the prize, so the row can be opened again.
    // The second click on the claim button below must not pay again.
    game.Tap("slotMachineRewardDialog/closeBtn");
    game.Tap("prizeRow4");
    game.Tap("claimBtn");
    Click("claimBtn");
    game.Wait(4);
    EXPECT_EQ(Gold(), 600 + 500 * 10 * 2);
    EXPECT_EQ(MissionDataManager::Instance->recordData->luckyWinTimes, 0);

    // Leaving straight after the spin must not lose its result: the win is counted, and its row
    // can still be tapped on return.
    game.Tap("slotSpinBtn");
    game.Back();
    game.Wait(3);
    EXPECT_EQ(MissionDataManager::Instance->recordData->luckyWinTimes, 1);
    game.Tap("slotMachine");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("prizeRow1"));
}

TEST_F(Machines, SlotsChargeNothingForARefusedSpinAndStopDoublingAtMidnight) {
    // Moves the start to 30 seconds before midnight, so that the doubling ends while the test is
    // running.
    options.startTime += 12h - 30s;
    Driver& game = StartWith(1000, 19);
    game.Tap("slotMachine");
    game.Wait(1);
    game.Tap("slotSpinBtn");
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(TechDataManager::Instance->data->numberSpinSlotMachine, 0);
    EXPECT_EQ(game.TextOf("prizeRow4/rewardValueText"), "4K");
    EXPECT_EQ(game.TextOf("prizeRow5/rewardValueText"), "1K");

    // One more diamond makes 20, exactly the price of a spin that was refused at 19.
    UserAssetManager::AddCurrenciesUser({CurrencyType::diamond, 1});
    game.Tap("slotSpinBtn");
    game.UntilGone("eventInforObj");
    EXPECT_FALSE(game.IsVisible("x2Tag"));
    // This spin began before midnight but is collected after it, so row 4 pays 2K instead of the
    // 4K shown earlier.
    game.Tap("prizeRow4");
    game.UntilVisible("rewardText");
    EXPECT_EQ(game.TextOf("rewardText"), "2K");
}

TEST_F(Machines, OneTreasureCardIsPickedOnceAndABusyMachineChargesNothing) {
    Driver& game = StartWith(0, 150, [](LocalData& record) { record.techsData->freeTurnsToSpin = 2; });
    // A reference, so the later checks read the live count and not a copy from the start.
    const int& turns = TechDataManager::Instance->data->freeTurnsToSpin;
    game.Tap("researchTech");
    game.Wait(1);
    game.Tap("researchBtn");
    game.Tap("storeTab1");
    game.Wait(2);
    game.Tap("storeTab0");
    game.Wait(1);
    // The first free spin is still unresolved after the tab changes, so these presses must use
    // neither the second free turn nor any diamonds.
    game.Tap("researchBtn");
    game.Tap("spinByDiamondBtn");
    game.Tap("mainBtn");
    game.Back();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(Diamonds(), 150);

    game.Tap("spinner1/treasureCard");
    game.Tap("mainBtn");
    Click("mainBtn");
    game.UntilVisible("tapHint");
    game.Tap("bgGetCard");
    game.Wait(3);
    EXPECT_FALSE(GetCardPanel::IsShown());
    EXPECT_FALSE(game.IsVisible("treasureCard"));

    // The card's own reward may have changed the balance, so the price of 100 is measured from
    // here. The free turn left over must stay unused.
    const int diamonds = Diamonds();
    game.Tap("spinByDiamondBtn");
    game.Tap("mainBtn");
    EXPECT_EQ(Diamonds(), diamonds - 100);
    EXPECT_EQ(turns, 1);
}

TEST_F(Machines, WithoutFreeSpinsAFingerPointsAtTheStoreForAWhile) {
    Driver& game = StartWith(0, 0, [](LocalData& record) { record.techsData->freeTurnsToSpin = 0; });
    const auto isPointedAt = [&] {
        return NoticeEffectManager::CheckEffect(NoticeType::focusFingerCV, game.TryFind("moreSpinsBtn"));
    };
    game.Tap("researchTech");
    game.Wait(1);
    game.Tap("researchBtn");
    // The finger shows at 3.5 seconds and is gone one second later, so both waits matter.
    game.Wait(3.5f);
    EXPECT_TRUE(isPointedAt());
    EXPECT_FALSE(game.IsVisible("treasureCard"));
    game.Wait(1);
    EXPECT_FALSE(isPointedAt());
}

TEST_F(Machines, TheWheelStopsOnWhatItPaysAndTakesDiamondsWhenTheSnowRunsOut) {
    Driver& game = StartAtWheel(120, {});
    for (int spin = 0; spin < 5; ++spin) {
        const int before = Wheel().currentPoint;
        game.Tap("wheelSpinBtn");
        // A second tap during the spin must not be charged; the final 20 diamonds would reveal it.
        game.Tap("wheelSpinBtn");
        game.Until([&] { return Wheel().currentPoint != before; }, "the points");
        // The disc has ten sectors of 36 degrees, worth 100 points a step: a rest at 108 degrees
        // means 108 / 36 x 100 = 300 points.
        EXPECT_EQ(Wheel().currentPoint - before, game.TryFind("wheelDisc")->Rotation() / 36 * 100);
    }
    EXPECT_EQ(Wheel().snowFlakesPoint, 0);
    EXPECT_EQ(Diamonds(), 20);

    const int points = Wheel().currentPoint;
    // With no snow and only 20 diamonds this spin is refused. The long wait then brings back one
    // flake without starting the wheel.
    game.Tap("wheelSpinBtn");
    game.Wait(180);
    EXPECT_EQ(Wheel().currentPoint, points);
    EXPECT_EQ(game.TextOf("currentSnowFlakesText"), "1/15");
}

TEST_F(Machines, TheFifthMilestoneStartsTheBarAgainWithThePointsLeftOver) {
    Driver& game = StartAtWheel(0, {.currentPoint = 1250, .rewardState = {true, true, true, true, false}});
    game.Tap("milestone0");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("normalBtn"));
    game.Back();
    game.Tap("milestone4");
    game.Tap("normalBtn");
    EXPECT_TRUE(GetCardPanel::IsShown());
    // Claiming the last milestone takes 1000 from 1250 and clears the five flags. The 250 left
    // over already reaches the first milestone, which is therefore highlighted again.
    EXPECT_EQ(Wheel().currentPoint, 250);
    EXPECT_THAT(Wheel().rewardState, testing::Each(false));
    EXPECT_TRUE(NoticeEffectManager::CheckEffect(NoticeType::highLightBox, game.TryFind("milestone0")));
}

TEST_F(Machines, LeavingInMidSpinKeepsThePointsAndTheBadgeComesBack) {
    Driver& game = StartAtWheel(0, {.currentPoint = 200});
    game.Tap("wheelSpinBtn");
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.Wait(8);
    // The smallest prize is 100, so 200 points must have become at least 300 although the wheel's
    // scene was left.
    EXPECT_GE(Wheel().currentPoint, 300);
    EXPECT_TRUE(NoticeEffectManager::CheckEffect(NoticeType::noticeNumberIcon, game.TryFind("eventsBtn")));
}

}  // namespace
}  // namespace gw
