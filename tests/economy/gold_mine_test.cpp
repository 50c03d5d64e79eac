/*
 * Plays the gold mine in the running game: a saved record is prepared, the game starts at home,
 * and the tests tap, wait and then compare the screen with the mine's data and the player's
 * balances. The driver's steps advance the game, so nothing changes between two checks without
 * one. Several tests act while an animation or a construction is still under way, to make sure
 * that paid progress does not depend on watching it to the end.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "economy/resources/resource_houses.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "support/game_data_fixture.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

using testing::HasSubstr;

class GoldMineTest : public GameTest {
protected:
    /// Starts with three million gold, and a million each of diamonds and potions.
    Driver& StartWith(int factories, const std::function<void(LocalData&)>& edit = {}) {
        return StartAtHome([=](LocalData& record) {
            while (record.goldMineData->NumberFactory() < factories) record.goldMineData->AddGoldFactoryData();
            record.userAssetData->listCurrency = {3'000'000, 1'000'000, 1'000'000, 0};
            // The edit comes last, so it finds the added factories in place and can replace the
            // funds.
            if (edit) edit(record);
        });
    }

    // Reads the live record through its manager, so it can be called just after the game has
    // started.
    static GoldMineData& Mine() { return *GoldFactoryDataManager::Instance->data; }

    /// How far the first factory's cycle goes in the next step, in one that does not end a cycle.
    float NextStepOfCycle() {
        const FactoryProduction& production = GoldMineControl::GetFactory(0)->Production();
        // A step that ends a cycle lowers the fill and is skipped, as is one that leaves it
        // unchanged; the first rise is returned. The loop has no limit of its own, so the first
        // factory must be running and have room for products.
        for (;;) {
            const float before = production.CycleFill();
            driver->RunFrames();
            if (production.CycleFill() > before) return production.CycleFill() - before;
        }
    }
};

TEST_F(GoldMineTest, ATierUpgradeIsKeptAndFinishedThoughItsSpotlightIsTappedAway) {
    Driver& game = StartWith(1, [](LocalData& record) {
        // These are the maximum levels of the first tier's lines, without which the tier button
        // would offer no upgrade.
        record.goldMineData->listGoldFactory[0]->upgradedNumber = {30, 20, 50, 20};
    });
    game.Tap("factory0/body");
    game.Tap("tierBtn");
    game.Tap("improveBtn");
    // Tier and money are checked right after the tap, before the show has played: the sale costs
    // two million of the three and is booked at once, so skipping the animation cannot undo it.
    EXPECT_EQ(Mine().listGoldFactory[0]->tier, 1);
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::gold), Number(1'000'000));

    game.UntilVisible("focusPanel");
    // A tap anywhere on the focus panel cuts the spotlight short. The rebuilding must still
    // finish, and the camera must follow touches again with no panel left open, or the player
    // would be stuck.
    game.Tap(Vec2{621, 400});
    game.Until([] { return GoldMineControl::GetFactory(0)->IsRunning(); }, "the rebuilt factory");
    EXPECT_EQ(GoldMineControl::GetFactory(0)->Production().GoldValue(), Number(5000));
    EXPECT_GT(Camera::Instance->Find<TouchCamera>("")->followFactor, 0);
    EXPECT_FALSE(GoldMineUpgradeDisplay::Instance->IsOpen());
    EXPECT_FALSE(FullSizePanelManager::IsAnyOpen());
}

TEST_F(GoldMineTest, ATierIsNotSoldBeforeEveryLineIsAtItsMaximumNorAtTheTop) {
    // Tiers count from zero in the data, so 3 is the fourth and top one. The dialog at the end is
    // given tier 3 and index 1 and shows both one higher.
    Driver& game = StartWith(2, [](LocalData& record) { record.goldMineData->listGoldFactory[1]->tier = 3; });
    game.Tap("factory0/body");
    game.Tap("tierBtn");
    game.UntilVisible("requireText");
    EXPECT_FALSE(game.TryFind("improveBtn")->Get<Button>()->IsInteractable());
    game.Tap("closeBtn");
    game.Tap("nextFactoryBtn");
    game.Tap("tierBtn");
    game.UntilVisible("topTierText");
    EXPECT_FALSE(game.IsVisible("improveBtn"));

    Dialog::OpenInforFactoryDialog(3, 1);
    game.Wait(1);
    EXPECT_THAT(game.TextOf("inforFactoryDialog"), HasSubstr("Factory 2, tier 4"));
}

TEST_F(GoldMineTest, ATapJustUnderTheBubbleCollectsRatherThanOpeningThePanel) {
    Driver& game = StartWith(1);
    game.UntilVisible("factory0/collectBtn");
    game.Wait(0.5f);
    // The bubble's place in the world is turned into screen units first, so that the offset of 30
    // to the left and 12 down is the same at any zoom. The tap falls beside the button's center,
    // where the factory's body could take it instead.
    game.Tap(Camera::WorldToScreen().Point(game.TryFind("factory0/collectBtn")->WorldPosition()) - Vec2{30, 12});
    EXPECT_EQ(Mine().listGoldFactory[0]->currentCapacity, 0);
    EXPECT_FALSE(FullSizePanelManager::IsAnyOpen());
}

TEST_F(GoldMineTest, TheLevelGateTakesNoMoney) {
    // With 22 factories built the next one needs a stored level of 9, so 8 is one short. The
    // message counts from one and says 10.
    Driver& game = StartWith(22, [](LocalData& record) { record.userAssetData->level = 8; });
    game.Tap("buildFactory");
    game.Tap("buyByDiamondBtn");
    game.Wait(1);
    EXPECT_THAT(game.List(), HasSubstr("Reach level 10"));
    EXPECT_EQ(Mine().NumberFactory(), 22);
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond), Number(1'000'000));
}

TEST_F(GoldMineTest, AfterTheLastFactoryNothingMoreIsOffered) {
    // Level 44 meets the highest gate, which leaves money and free slots as the remaining
    // conditions. One slot is left, so the button carries its notice.
    Driver& game = StartWith(57, [](LocalData& record) { record.userAssetData->level = 44; });
    const Object* button = game.TryFind("buildFactory");
    EXPECT_TRUE(NoticeEffectManager::CheckEffect(NoticeType::noticeIcon, button));
    game.Tap("buildFactory");
    game.Tap("buyByDiamondBtn");
    game.Wait(6);
    // The rest makes sense just when the 58th factory stands, hence the assertion. From then on
    // neither prices nor the notice may remain, as there is nothing left to buy.
    ASSERT_EQ(Mine().NumberFactory(), 58);

    game.Tap("buildFactory");
    game.Wait(1);
    for (const char* id : {"buyByGoldBtn", "priceFactory", "factoryPrice"}) EXPECT_FALSE(game.IsVisible(id)) << id;
    EXPECT_FALSE(NoticeEffectManager::CheckEffect(NoticeType::noticeIcon, button));
}

TEST_F(GoldMineTest, ThePanelCannotTurnToAFactoryUntilItIsBuilt) {
    Driver& game = StartWith(1);
    game.Tap("buildFactory");
    game.Tap("buyByGoldBtn");
    // The first factory's panel is opened straight away, while the second is still under
    // construction, so there is no neighbour to turn to yet. The tap further down waits for the
    // button, which appears once the building is done.
    GoldMineControl::GetFactory(0)->OnClickBuildingBtn();
    game.RunFrames();
    EXPECT_FALSE(game.IsVisible("nextFactoryBtn"));
    game.Tap("nextFactoryBtn");
    EXPECT_THAT(game.TextOf("goldMinePanel/title"), HasSubstr("2/2"));
}

TEST_F(GoldMineTest, ASpeedUpTakesEffectFromTheStepAfterItStartsOrEnds) {
    Driver& game = StartWith(1, [](LocalData& record) { record.resourcesData->garage->currentValue = 1000; });
    game.Wait(1);
    // The baseline already contains the garage's bonus, so the later comparisons show the effect
    // of the card alone and then the loss of the garage.
    const float garageOnly = NextStepOfCycle();

    const auto stored = std::make_shared<TechCardStore>(
        TechCardStore{false, {{LevelCard::RARE, 50}, 100, CardTechType::decreaseFactoryTime}});
    TechDataManager::Instance->data->listCardBuffStore.push_back(stored);
    ASSERT_TRUE(TechManager::UseCard(stored));
    // Bonuses are added before they are applied, so a 50% card on top of the garage lengthens the
    // step by less than half. The bound of 1.2 leaves room for that.
    EXPECT_GT(NextStepOfCycle(), garageOnly * 1.2f) << "a card that starts";
    TechManager::StopCard(TechDataManager::Instance->data->listCurrentTech.back());
    EXPECT_FLOAT_EQ(NextStepOfCycle(), garageOnly) << "a card that ends";

    bool emptied = false;
    const ResourceHouseManagerBase* garage = ConstructionManager::GetHouse(ResourceHouseType::Garage);
    // Subscribed before the stock is emptied, so the change cannot be missed. The handler writes
    // to a local variable and has to be removed before the test ends.
    EnergyHouseMainMapManager::OnEffectResourceChange.Subscribe(garage, [&](ResourceType, bool on) { emptied = !on; });
    ResourcesDataManager::Instance->data->garage->currentValue = Number();
    game.Until([&] { return emptied; }, "the garage's stock to run out");
    EXPECT_LT(NextStepOfCycle(), garageOnly) << "a house whose effect goes off";
    EnergyHouseMainMapManager::OnEffectResourceChange.Unsubscribe(garage);
}

TEST_F(GoldMineTest, AutoCollectResumesOnArrivalAndRunsOut) {
    Driver& game = StartWith(1, [](LocalData& record) { record.goldMineData->autoCollectTime = 15; });
    const auto before = UserAssetManager::Currencies();
    EXPECT_FALSE(game.IsVisible("factory0/statusBar"));
    game.UntilVisible("factory0/statusBar");
    EXPECT_EQ(Mine().autoCollectTime, 0);
    EXPECT_EQ(Mine().listGoldFactory[0]->currentCapacity, 0);
    // A product can be gold or diamonds, so the two are added up; either one alone might not have
    // grown.
    EXPECT_GT(UserAssetManager::Currencies()[0] + UserAssetManager::Currencies()[1], before[0] + before[1]);
    // With the time used up, products stay in the factory and the bubble comes back.
    game.UntilVisible("factory0/collectBtn");
}

}  // namespace
}  // namespace gw
