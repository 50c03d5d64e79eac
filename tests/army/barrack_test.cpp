/*
 * Plays the barrack's screens by taps: fusing tanks, recruiting them, choosing the team, and the
 * reveal of a new tank. A test writes the player's record before the home scene starts, then
 * compares the wallet, the team or the texts with what the taps should have brought. Rewards reach
 * the wallet with a delay, so balances are read after a wait or after a reload of the scene.
 */
#include "army/barrack/get_army_panel.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "support/game_data_fixture.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;

// Must outlast a reward's way to the wallet, as balances are read right after this wait.
constexpr float flightSeconds = 4;

class Barrack : public GameTest {
protected:
    /// Opens the tank tab of a player with no gold, 1000 diamonds and 8000 potions.
    Driver& OpenWith(const std::vector<HeavyTankData>& tanks, const std::vector<int>& team = {}) {
        Driver& game = StartAtHome([=](LocalData& record) {
            record.userAssetData->listCurrency = {0, 1000, 8000, 0};
            record.battleData->listOrderHeavyTanksInBattle = team;
            record.battleData->luckyPoint = 9.5f;
            for (const HeavyTankData& tank : tanks) {
                record.battleData->listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(tank));
            }
        });
        game.Tap("powerTeamBg");
        return game;
    }

    /// Leaves the refund of 500 gold, 30 potions and 20 diamonds on show.
    Driver& FuseLevelledMaterials() {
        Driver& game = OpenWith({{.level = 15, .tier = 2},
                                 {.level = 10, .tier = 2, .totalUpgradeMoney = {400, 20, 20}},
                                 {.level = 1, .tier = 2, .totalUpgradeMoney = {100, 10, 0}}});
        // The first candidate becomes the tank to raise and the next two its materials. What was
        // spent on the materials comes back: 400 + 100 gold, 20 + 10 potions and 20 + 0 diamonds.
        for (const char* id : {"fuseTankBtn", "candidate0", "candidate1", "candidate2", "fuseBtn", "bgGetArmy"})
            game.Tap(id);
        game.UntilVisible("normalBtn");
        return game;
    }

    // Settles whatever is still owed after the wait, so a refund that was paid but also left owing
    // would show up as a second payment. The balances start from 0 gold, 8000 potions and 1000
    // diamonds.
    void ExpectOneRefund() {
        driver->Wait(flightSeconds);
        OwedReward::SettleAll();
        EXPECT_EQ(UserAssetManager::Balance(gold), Number(500));
        EXPECT_EQ(UserAssetManager::Balance(potion), Number(8030));
        EXPECT_EQ(UserAssetManager::Balance(diamond), Number(1020));
    }

    void ReloadHome() {
        LoadSceneManager::LoadScene(SceneName::MainMenu);
        // The scene being left may be MainMenu too, so UntilScene alone could be met before the
        // reload has begun.
        driver->Wait(1);
        driver->UntilScene("MainMenu");
    }

    static BattleData& Army() { return *BattleDataManager::Instance->data; }
};

TEST_F(Barrack, TheBackKeyGrantsAFusionsRefund) {
    FuseLevelledMaterials().Back();
    driver->Wait(flightSeconds);
    // Read before anything is settled by hand, so the back key itself must have led to the
    // payment.
    EXPECT_EQ(UserAssetManager::Balance(gold), Number(500));
    ExpectOneRefund();
}

TEST_F(Barrack, AFusionsRefundOutlastsTheScene) {
    FuseLevelledMaterials();
    ReloadHome();
    ExpectOneRefund();
}

TEST_F(Barrack, TheFusionHeadingFollowsTheChoice) {
    Driver& game = OpenWith(std::vector<HeavyTankData>(3, {.level = 1, .tier = 2}));
    const std::pair<const char*, const char*> headingAfterTap[] = {
        {"fuseTankBtn", "Choose the tank to raise"}, {"candidate0", "Choose two materials"},
        {"candidate1", "Choose two materials"},      {"candidate2", "Materials chosen"},
        {"materialSlot0", "Choose two materials"},   {"sourceSlot", "Choose the tank to raise"}};
    // The rows run in order on one dialog, each tap building on the choice so far: emptying a
    // material slot asks for materials again, and emptying the source slot asks for the tank.
    for (const auto& [id, heading] : headingAfterTap) {
        game.Tap(id);
        EXPECT_EQ(game.TextOf("fusionStep"), heading) << id;
    }
}

TEST_F(Barrack, ATankOfTheTopTierIsRefusedAsASource) {
    Driver& game = OpenWith({{.tier = 15}});
    game.Tap("fuseTankBtn");
    game.Tap("candidate0");
    game.Wait(1.5f);
    EXPECT_THAT(game.List(), HasSubstr("cannot be fused"));
    EXPECT_TRUE(game.IsVisible("candidate0"));
    EXPECT_FALSE(game.IsVisible("collectTankBtn"));
}

TEST_F(Barrack, ARecruitCannotJoinAFullTeam) {
    Driver& game = OpenWith(std::vector<HeavyTankData>(5, {.level = 1, .tier = 2}), {0, 1, 2, 3, 4});
    for (const char* id : {"changeTeamBtn", "recruitTankBtn", "recruitByPotionBtn", "bgGetArmy"}) game.Tap(id);
    ASSERT_EQ(Army().listHeavyTanksData.size(), 6u);
    // Both outcomes are allowed for: a recruit of tier 2 lifts the 9.5 points to 10, and one of
    // another tier leaves them at 0.
    EXPECT_EQ(Army().luckyPoint, Army().listHeavyTanksData.back()->tier == 2 ? 10 : 0);

    game.Tap("recruitByPotionBtn");
    EXPECT_EQ(Army().listHeavyTanksData.size(), 6u) << "the potions are spent";

    game.Back();
    game.Wait(1);
    // Taps the spot on the screen where the sixth tank is. With all five places taken, the team
    // must stay as it was.
    game.Tap(game.TryFind("tank5")->ScreenPosition());
    EXPECT_THAT(Army().listOrderHeavyTanksInBattle, ElementsAre(0, 1, 2, 3, 4));
    game.Tap("teamSlot1");
    game.Tap("tank5");
    // Emptying the second slot takes out tank 1, the others close up, and tank 5 goes to the end.
    EXPECT_THAT(Army().listOrderHeavyTanksInBattle, ElementsAre(0, 2, 3, 4, 5));
}

TEST_F(Barrack, EachRevealedTanksBonusIsPaidOnceHoweverItsCardGoes) {
    Driver& game = OpenWith({});
    ShowedCardData card = ShowedCardData::NewTank(0, false);
    card.listReward = {CurrencyCard{{LevelCard::COMMON, 7}, diamond}};
    GetArmyPanel::ShowArmy(card);
    game.Tap("bgGetArmy");
    GetArmyPanel::ShowArmy(card);
    GetArmyPanel::ShowArmy(card);
    game.Wait(flightSeconds);
    // Two of the three bonuses of 7 are in: the first card was tapped away and the second was
    // replaced by the third, which is still up.
    EXPECT_EQ(UserAssetManager::Balance(diamond), Number(1014));

    ReloadHome();
    // Leaving the scene with the third card open pays its 7 as well.
    EXPECT_EQ(UserAssetManager::Balance(diamond), Number(1021));
    EXPECT_FALSE(GetArmyPanel::IsShown());
}

}  // namespace
}  // namespace gw
