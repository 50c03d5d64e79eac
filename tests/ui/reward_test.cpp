/*
 * Sends diamonds flying to the balance and checks when, and how often, they are credited. A flight
 * that is cut short must still pay exactly once, unless the saved game it belongs to is replaced.
 * Gains are counted from the starting 50, and the last test checks the debts behind this on their
 * own.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/player_record.hpp"
#include "platform/engine/render/camera.hpp"
#include "ui/interface_test.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

using testing::ElementsAre;

constexpr int startingDiamonds = 50;

int DiamondsGained() {
    return UserAssetManager::Balance(CurrencyType::diamond).IntValue() - startingDiamonds;
}

class FlyIn : public InterfaceTest {
protected:
    static void Fly(int diamonds, Vec2 screenPoint = {600, 600}) {
        MoneyEffect::PlayMoneyEffect({CurrencyType::diamond, diamonds}, Camera::ScreenToWorld().Point(screenPoint));
    }
};

TEST_F(FlyIn, LandsFromAnywhereEvenUnderAPauseAndIsCreditedOnlyThen) {
    StartAtHome();
    MoneyEffect::OnStartGetMoneyEffect.Subscribe(&listener, Note("start"));
    MoneyEffect::OnDoneGetMoneyEffect.Subscribe(&listener, Note("done"));
    // The flight must run on time that this scale does not stop.
    Time::scale = 0;
    int expected = 0;
    // A corner, a point off the screen, and the icon itself, where the flight has no distance to
    // cover.
    for (const Vec2 start :
         {Vec2{0, 0}, Vec2{-900, 3000}, driver->TryFind("diamond-slot/moneyIcon")->ScreenPosition()}) {
        Fly(7, start);
        driver->Wait(0.2f);
        EXPECT_EQ(DiamondsGained(), expected);
        driver->Wait(1.6f);
        // The macro evaluates this once, so the total goes 7, 14, 21, and the next round's early
        // check uses the raised value.
        EXPECT_EQ(DiamondsGained(), expected += 7);
        EXPECT_THAT(Heard(), ElementsAre("start", "done"));
    }
    Time::scale = 1;
    // The starting 50 and three flights of 7.
    EXPECT_EQ(driver->TextOf("diamond-slot/moneyText"), "71");
}

TEST_F(FlyIn, IsCreditedOnceWhenCutShortByMinimisingOrByTheScene) {
    StartAtHome();
    Fly(7);
    driver->Away(1);
    EXPECT_EQ(DiamondsGained(), 7);
    driver->Wait(2);
    Fly(20);
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::None, false);
    driver->Wait(3);
    // 7 and 20: a second credit from either flight would show here.
    EXPECT_EQ(DiamondsGained(), 27);
}

TEST_F(FlyIn, SurvivesClosingTheGameInMidFlight) {
    options.editRecord = SkipIntro;
    RunOnce([&] {
        driver->UntilScene("MainMenu");
        Fly(7);
        EXPECT_EQ(DiamondsGained(), 0);
    });
    RunOnce([&] {
        driver->UntilScene("MainMenu");
        EXPECT_EQ(DiamondsGained(), 7);
    });
}

TEST_F(FlyIn, IsNotCreditedToTheGameThatReplacesIt) {
    StartAtHome();
    Fly(7);
    LocalDataManager::SetDefaultLocalData();
    driver->Wait(2);
    EXPECT_EQ(DiamondsGained(), 0);
}

// The second Pay adds nothing, and Take cancels the 10 without crediting it. SettleAll runs the
// last debt, which owes 100 more, and settles that too: 1 + 100 = 101.
TEST(OwedRewards, AreCreditedOnceAlsoWhenOneOwesTheNext) {
    int credited = 0;
    const OwedReward paid([&] { credited += 1; });
    const OwedReward taken([&] { credited += 10; });
    const OwedReward left([&] { OwedReward([&] { credited += 100; }); });
    paid.Pay();
    paid.Pay();
    EXPECT_TRUE(taken.Take());
    OwedReward::SettleAll();
    EXPECT_FALSE(left.Take());
    EXPECT_EQ(credited, 101);
}

}  // namespace
}  // namespace gw
