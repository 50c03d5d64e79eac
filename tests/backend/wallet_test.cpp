/*
 * Tests the wallet inside a running game at home. Each test sets balances or timers directly
 * through the live data, then spends, adds or lets time pass through the wallet, and checks both
 * the amounts and the change events that were raised. Energy refills one point every 180 s up to a
 * cap of 100.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/time/world_clock_manager.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using Wallet = UserAssetManager;

class WalletTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        StartAtHome();
        // Subscribed after the start, so changes made on the way home are not recorded.
        Wallet::OnChangeCurrencies.Subscribe(this, [this](CurrencyType type) { changes.push_back(type); });
    }

    static UserAssetData& Data() { return *Wallet::Instance->data; }
    static int Amount(CurrencyType type) { return Wallet::Balance(type).IntValue(); }
    // The seconds are set before the event is raised, because its listeners read them.
    static void ComeBackAfter(int seconds) {
        WorldClockManager::offlineSecond = seconds;
        GameController::OnBackToTheGame.Raise();
    }

    // One entry per event, in order; writing through Data() adds none.
    std::vector<CurrencyType> changes;
};

TEST_F(WalletTest, PaysAllOrNothing) {
    Data().listCurrency = {100, 4, 0, 100};
    // Gold suffices but diamonds do not, so no gold may be taken either. The potion price of 0
    // raises no event even when the payment succeeds.
    const std::array<Currency, 3> price{{{gold, 100}, {potion, 0}, {diamond, 5}}};
    EXPECT_FALSE(Wallet::SubtractCurrenciesUser(price));
    EXPECT_EQ(Amount(gold), 100);
    EXPECT_THAT(changes, ElementsAre());

    Data().Balance(diamond) = 7;
    EXPECT_TRUE(Wallet::SubtractCurrenciesUser(price));
    EXPECT_EQ(Amount(gold), 0);
    EXPECT_EQ(Amount(diamond), 2);
    EXPECT_THAT(changes, ElementsAre(gold, diamond));
}

TEST_F(WalletTest, EnergyBeyondTheCapIsLost) {
    Data().Balance(energy) = 95;
    Wallet::AddCurrenciesUser({energy, 20});
    // 95 + 20 stops at 100; the second gift changes nothing and raises no event.
    Wallet::AddCurrenciesUser({energy, 20});
    EXPECT_EQ(Amount(energy), 100);
    EXPECT_THAT(changes, ElementsAre(energy));
}

TEST_F(WalletTest, SpendingDoesNotRestartTheCountdown) {
    Data().energyTime = 4;
    Wallet::SubtractCurrenciesUser({energy, 1});
    driver->Wait(3);
    Wallet::SubtractCurrenciesUser({energy, 1});
    // 4.5 s have passed, so the 4 s countdown has run out once: 98 + 1 = 99. Had the second
    // spending restarted it, the energy would still be 98.
    driver->Wait(1.5f);
    EXPECT_EQ(Amount(energy), 99);
    EXPECT_EQ(Data().energyTime, 179);
}

TEST_F(WalletTest, EnergyStillReturnsAfterTimeAwayFilledTheBar) {
    Wallet::SubtractCurrenciesUser({energy, 3});
    Data().energyTime = 50;
    // From 97, points return after 50 s and 230 s; the third would need 410 s. The 10 s left over
    // carry into the next absence.
    ComeBackAfter(400);
    EXPECT_EQ(Amount(energy), 99);
    ComeBackAfter(400);
    EXPECT_EQ(Amount(energy), 100);

    Data().energyTime = 2;
    Wallet::SubtractCurrenciesUser({energy, 1});
    driver->Wait(5);
    EXPECT_EQ(Amount(energy), 100);
    // With the bar full the countdown rests at a whole period.
    EXPECT_EQ(Data().energyTime, 180);
}

TEST_F(WalletTest, ExperienceCarriesOverEveryLevelThatItReaches) {
    std::vector<int> gains;
    Wallet::OnExpChange.Subscribe(this, [&](int levels) { gains.push_back(levels); });
    Wallet::AddExp(350);
    EXPECT_EQ(Data().currentExp, 200);
    EXPECT_NEAR(Wallet::ExpRate(), 1 / 3.0f, 0.01f);
    // The first level took 150 of the 350. The second needs 600, so 200 is a third of it and 400
    // completes it; 1350 completes the third exactly. Both levels come in a single event.
    Wallet::AddExp(400 + 1350);
    EXPECT_EQ(Data().level, 3);
    EXPECT_EQ(Data().currentExp, 0);
    EXPECT_THAT(gains, ElementsAre(1, 2));
}

}  // namespace
}  // namespace gw
