/*
 * Follows boost cards from the store to their effect: the totals they add up to, the auto-run that
 * starts stored cards, and the timers of cards, free spins and video packs. Most tests start a
 * game with a prepared record, drive it through taps and waits, and read the totals and the live
 * data back. Time passes in two ways, as play through Wait and as absence through Away, and the
 * two do not affect each timer alike.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using enum LevelCard;

TechCard Multiplier(LevelCard level, float coeff, int seconds) {
    // The inner braces hold level and coefficient. The other two values are the running time and
    // the kind of boost.
    return {{level, coeff}, seconds, CardTechType::multipleGold};
}

// Hands out the running game's own data by reference, so a test can change it as well as read it.
// It needs a started game, because Instance is dereferenced.
TechsData& Techs() {
    return *TechDataManager::Instance->data;
}

int Diamonds() {
    return UserAssetManager::Balance(CurrencyType::diamond).IntValue();
}

class BoostCardsTest : public GameTest {
protected:
    /// Starts with cards in the store, and opens the multipliers' tab.
    Driver& OpenStoreWith(const std::vector<TechCard>& cards) {
        // The cards are put into the record before the game starts, so auto-run meets them as if
        // they had been saved earlier.
        StartAtHome([cards](LocalData& record) {
            for (const TechCard& card : cards) {
                record.techsData->listCardBuffStore.push_back(
                    std::make_shared<TechCardStore>(TechCardStore{false, card}));
            }
        });
        driver->Tap("openInforTechBoardBtn");
        driver->Wait(1);
        driver->Tap("techRow0");
        driver->Wait(0.2f);
        return *driver;
    }
};

TEST(BoostTotals, MultipliersMultiplyAndTheOthersAdd) {
    BoostTotals totals;
    // Multipliers count in whole steps: 2 stays 2, 0.5 leaves the product unchanged and 3.9 counts
    // as 3, which makes 6.
    for (const float coeff : {2.0f, 0.5f, 3.9f}) totals.Add(Multiplier(COMMON, coeff, 1));
    for (const float coeff : {0.3f, 1.25f}) totals.Add({{RARE, coeff}, 1, CardTechType::increaseDiamondPercentage});
    for (const float coeff : {50.0f, 45.0f}) totals.Add({{RARE, coeff}, 1, CardTechType::decreaseUpgradeMoney});
    EXPECT_EQ(totals.multipleGold, 6);
    EXPECT_EQ(totals.increaseDiamondPercentage, 1.55f);
    // The total keeps the plain sum of 50 + 45. The limit of 90 is applied by Capped, so a caller
    // who reads the field directly gets 95.
    EXPECT_EQ(totals.decreaseUpgradeMoney, 95);
    EXPECT_EQ(totals.Capped(CardTechType::decreaseUpgradeMoney), 90);
}

TEST_F(BoostCardsTest, AutoRunTakesTheBestOfEachLevelButNeverAVeryRareCard) {
    Driver& game = OpenStoreWith(
        {Multiplier(RARE, 4, 300), Multiplier(RARE, 5, 10), Multiplier(COMMON, 2, 300), Multiplier(VERYRARE, 9, 300)});
    // One card per level runs: the RARE 5 is preferred to the RARE 4 and goes with the COMMON 2,
    // making 10. The VERYRARE 9 would be stronger but waits in the store for the player.
    EXPECT_EQ(TechManager::totals.multipleGold, 10);
    EXPECT_EQ(game.TextOf("storedTechScroll"), "05:00 x9 05:00 x4");
    EXPECT_EQ(game.TextOf("storeTab1"), "2");

    // The RARE 5 ran for 10 seconds. Its place now goes to the RARE 4, so the product falls to 2
    // times 4 and the store keeps one card.
    game.Wait(10);
    EXPECT_EQ(TechManager::totals.multipleGold, 8);
    EXPECT_EQ(game.TextOf("storedTechScroll"), "05:00 x9");
    EXPECT_EQ(game.TextOf("storeTab1"), "1");
}

TEST_F(BoostCardsTest, ACardThatAutoRunTookUnderItsOpenBoxCannotAlsoBeSold) {
    Driver& game = OpenStoreWith({Multiplier(RARE, 5, 10), Multiplier(RARE, 4, 300)});
    const int diamonds = Diamonds();
    // The x5 card is already running, so the stored card opened here is the x4. The wait lasts
    // until the x5 ends and auto-run takes the x4 from under the open box.
    game.Tap("storedCard0");
    game.Tap("mainBtn");
    game.Wait(10);
    ASSERT_TRUE(game.IsVisible("cardBtn")) << "a card whose place is taken leaves its box open";

    game.Tap("cardBtn");
    game.UntilGone("cardBtn");
    // The tap closes the box without paying, since the card is no longer in the store. It goes on
    // running, as the total of 4 shows.
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(TechManager::totals.multipleGold, 4);
}

TEST_F(BoostCardsTest, AWonCardRunsAtOnceAndItsTimeStandsStillWhileTheGameIsAway) {
    Driver& game = StartAtHome();
    GetCardPanel::ShowAndGetCard({Multiplier(COMMON, 3, 500)});
    game.UntilVisible("tapHint");
    game.Tap("bgGetCard");
    // The hour away is longer than the card's 500 seconds, so it would be gone if absence counted.
    // Only the roughly 5 seconds of play come off, and they leave 495.
    game.Away(3600);
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.Wait(5);
    ASSERT_EQ(Techs().listCurrentTech.size(), 1u);
    EXPECT_NEAR(Techs().listCurrentTech[0]->time, 495, 2);
    EXPECT_EQ(TechManager::totals.multipleGold, 3);
}

TEST_F(BoostCardsTest, TimersThatRanOutWhileAwayStayRunOut) {
    Driver& game = StartAtHome();
    Techs().cdPackageVR[0] = 100;
    TechDataManager::CoolDownVideoRewardPack(0);
    // Using a spin starts the timer of 900 seconds, which stands at 898 after two seconds.
    TechDataManager::DecreaseSpinTurn(1);
    game.Wait(2);
    EXPECT_EQ(Techs().cdPackageVR[0], 98);
    EXPECT_EQ(Techs().cooldownSpinMachineTime, 898);

    // Both timers end within the 1000 seconds. The further wait shows that neither resumes from
    // its old value: the pack stays at 0, and with 10 turns the spin timer rests at its full 900.
    game.Away(1000);
    game.Wait(3);
    EXPECT_EQ(Techs().cdPackageVR[0], 0);
    EXPECT_EQ(Techs().freeTurnsToSpin, 10);
    EXPECT_EQ(Techs().cooldownSpinMachineTime, 900);
}

TEST_F(BoostCardsTest, FreeSpinsComeBackOneByOneAndCardsRaiseThemTo200) {
    Driver& game = StartAtHome([](LocalData& record) {
        record.techsData->freeTurnsToSpin = 4;
        record.techsData->cooldownSpinMachineTime = 20;
    });
    game.Wait(20);
    EXPECT_EQ(Techs().freeTurnsToSpin, 5);
    // The timer starts over after the turn it brought, since 5 turns are still short of the 10
    // that time can restore.
    EXPECT_GT(Techs().cooldownSpinMachineTime, 880);
    // Cards may go beyond those 10 turns, but 5 + 500 is cut to 200.
    TechDataManager::AddSpinTurnFromCard(500);
    EXPECT_EQ(Techs().freeTurnsToSpin, 200);
}

}  // namespace
}  // namespace gw
