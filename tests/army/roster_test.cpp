/*
 * Checks in a running game that fusing tanks keeps the saved list, the battle team and the sorted
 * roster pointing at the same tanks, and that buying energy charges only when it adds some.
 */
#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using ArmyHub = GameTest;

TEST_F(ArmyHub, AFusionRenumbersTheTanksAndTheTeam) {
    // The levels make the roster the reverse of the saved list.
    StartAtHome([](LocalData& record) {
        for (int level = 0; level < 7; ++level) {
            record.battleData->listHeavyTanksData.push_back(
                std::make_shared<HeavyTankData>(HeavyTankData{.level = level, .tier = 2}));
        }
        record.battleData->listOrderHeavyTanksInBattle = {6, 4, 0};
    });
    BattleDataManager& army = *BattleDataManager::Instance;
    // The arguments are roster places, and place p holds saved tank 6 - p. Saved tank 4 is raised
    // while 1 and 6 are used up, so 4 moves down to 3 and the team {6, 4, 0} becomes {3, 0}.
    army.UpTierTank(6 - 4, 6 - 1, 6 - 6);

    EXPECT_EQ(army.data->listOrderHeavyTanksInBattle, (std::vector{3, 0}));
    EXPECT_EQ(army.data->listHeavyTanksData.at(3)->tier, 3);
    ASSERT_EQ(army.listAllInforOfHeavyTank.size(), 5u);
    for (const auto& tank : army.listAllInforOfHeavyTank) {
        EXPECT_EQ(army.data->listHeavyTanksData.at(tank->order), tank->data);
    }
}

TEST_F(ArmyHub, TheEnergyOfferFillsTheTankAndNeverChargesForNothing) {
    Driver& game = StartAtHome([](LocalData& record) { record.userAssetData->Balance(CurrencyType::energy) = 30; });
    // An attack priced at 120 stays out of reach even with a full 100, so the offer comes a second
    // time and must then cost nothing.
    BattleDataManager::Instance->energy = 120;
    for (int offer = 0; offer < 2; ++offer) {
        EXPECT_FALSE(BattleDataManager::Instance->CheckEnoughAssetToAttack());
        game.Tap("priceBtn");
        game.UntilGone("priceBtn");
        EXPECT_EQ(UserAssetManager::Balance(CurrencyType::energy), Number(100));
        EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond), Number(30));
    }
}

}  // namespace
}  // namespace gw
