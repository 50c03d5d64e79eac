/*
 * Plays through the home city: filling resource houses, their draining and effects, the sheet at
 * the bottom of the screen, and constructing and upgrading buildings. The tests prepare a saved
 * record, start the game from it, act through taps or the managers' own calls, and compare
 * balances, stocks and visible parts. The managers hold their state in statics and single
 * instances, so a value such as an effect can be read right after the step that changes it. Many
 * cases concern order: a second tap, a reload or a dialog that arrives while something is still
 * going on.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/resources/resource_houses.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "support/game_test.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using enum ResourceHouseType;
using testing::ElementsAre;
using testing::HasSubstr;

class City : public GameTest {
protected:
    static std::int64_t Balance(CurrencyType type) { return UserAssetManager::Balance(type).LongValue(); }
    // Reads the first house of the type. The type must have one, since front on an empty list is
    // undefined.
    static std::int64_t Stock(ResourceHouseType type) {
        return ResourcesDataManager::Instance->data->Houses(type).front()->currentValue.LongValue();
    }

    void Visit(SceneName scene) {
        LoadSceneManager::LoadScene(scene);
        // The target may be the scene that is already showing, whose name would satisfy UntilScene
        // at once. One frame lets the change begin first.
        driver->RunFrames();
        driver->UntilScene(NameOf(scene));
    }

    // Reaches a building's upgrade through the fast menu, so the name must match the end of the
    // button's name: "Barrack" taps upgradeBarrack. The second of waiting lets the menu open.
    void OpenUpgrade(const std::string& name) {
        driver->Tap("fastMenuBtn");
        driver->Wait(1);
        driver->Tap("fastCityBtn");
        driver->Tap("upgrade" + name);
    }
};

TEST_F(City, ARefillCostsItsShareOnceAndNeverExceedsTheRoomLeft) {
    Driver& game = StartAtHome([](LocalData& record) { record.userAssetData->listCurrency[0] = 21'000; });
    game.Tap("House/marker");
    for (int step = 0; step < 3; ++step) game.Tap("moreBtn");
    EXPECT_EQ(game.TextOf("addedText"), "+6K");
    // The place is noted before the first tap, because the button may be gone for the second one.
    // That second tap must not buy again: 21,000 less 6,000 leaves 15,000.
    const Vec2 buy = game.TryFind("buyResourceBtn")->ScreenPosition();
    game.Tap(buy);
    game.Tap(buy);
    EXPECT_EQ(Balance(CurrencyType::gold), 15'000);
    EXPECT_EQ(Stock(House), 6'000);
    EXPECT_EQ(MissionDataManager::Instance->recordData->boughtResource, Number(6'000));
    EXPECT_EQ(ConstructionManager::DecreaseTimePercentage(), 5);

    for (const ResourceHouseType type : {House, Garage}) {
        BotViewPanel::OpenBuyResourcePanel(ConstructionManager::GetHouse(type));
        game.Wait(0.2f);
        // The slider is pushed to its end. For the House this buys the 14,000 still missing from
        // 20,000, which leaves 1,000 gold, too little for the Garage.
        game.TryFind("amountSlider")->Get<Slider>()->SetValue(10);
        game.Tap("buyResourceBtn");
    }
    // The slider's value is a float, so amounts derived from it may be off by a unit or two.
    EXPECT_NEAR(Stock(House), 20'000, 2);
    EXPECT_NEAR(Balance(CurrencyType::gold), 1'000, 2);
    EXPECT_EQ(Stock(Garage), 0) << "it could not be paid for";
    // A purchase that fails leaves the sheet open.
    EXPECT_TRUE(BotViewPanel::IsOpen());
}

TEST_F(City, AHouseDrainsByTheFactoryAndItsEffectEndsOnce) {
    Driver& game = StartAtHome([](LocalData& record) {
        record.userAssetData->listCurrency[0] = 1'000'000;
        record.resourcesData->turbine->currentValue = 41;
    });
    game.Tap("buildFactory");
    game.Tap("buyByGoldBtn");
    // Gives the factory time to be built, as it is what the turbine's stock is spent on.
    game.Wait(4);
    const Tracked listener;
    std::vector<bool> changes;
    // Subscribed after the house has begun to work, so the list receives just the later change,
    // its end.
    EnergyHouseMainMapManager::OnEffectResourceChange.Subscribe(&listener,
                                                                [&](ResourceType, bool on) { changes.push_back(on); });
    const std::int64_t before = Stock(Turbine);
    game.Wait(5);
    // Ten units in five seconds make two per second. The 41 units therefore run out within the
    // next 20 seconds.
    EXPECT_EQ(Stock(Turbine), before - 10);
    EXPECT_EQ(ConstructionManager::DecreaseTimePercentage(), 5);

    game.Wait(20);
    EXPECT_EQ(Stock(Turbine), 0);
    EXPECT_EQ(ConstructionManager::DecreaseTimePercentage(), 0);
    // A single entry proves that the end is announced once and not again on every tick of the
    // empty house.
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(City, BloodSpeedsEnergyUntilItRunsOut) {
    Driver& game = StartAtHome([](LocalData& record) { record.resourcesData->hospital->currentValue = 20; });
    EXPECT_EQ(ResourcesDataManager::currentEffectCoeffBlood, 1.5f);
    // The 20 units last for less than 21 seconds. Afterwards the coefficient is back at 1, the
    // neutral factor, not 0.
    game.Wait(21);
    EXPECT_EQ(Stock(Hospital), 0);
    EXPECT_EQ(ResourcesDataManager::currentEffectCoeffBlood, 1);
}

TEST_F(City, TimeAwayIsDrainedOnArrival) {
    options.editRecord = [](LocalData& record) { record.resourcesData->garage->currentValue = 5'000; };
    // The first run saves the moment of leaving, from which the second one works out the absence.
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    // The clock moves forward between the two runs. At one unit per second the absence takes 1,000
    // off the 5,000, and the seconds played take a few more, hence the tolerance.
    options.startTime += std::chrono::seconds(1'000);
    Launch().UntilScene("MainMenu");
    EXPECT_NEAR(Stock(Garage), 3'995, 10);
}

TEST_F(City, AReopenedSheetForgetsTheFirstHouseAndClosesAfterADialog) {
    Driver& game = StartAtHome([](LocalData& record) { record.resourcesData->normalHouse->currentValue = 9'000; });
    BotViewPanel::OpenBuyResourcePanel(ConstructionManager::GetHouse(House));
    // Closing and reopening without a wait leaves the first house's motions unfinished. The pause
    // further down gives them time to write 9,000 over the second house's text if they were still
    // alive.
    BotViewPanel::OnClickCloseBotViewPanel();
    BotViewPanel::OpenBuyResourcePanel(ConstructionManager::GetHouse(House));
    BotViewPanel::OpenBuyResourcePanel(ConstructionManager::GetHouse(Hospital));
    game.Wait(3);
    EXPECT_EQ(game.TextOf("progressText"), "0/3.6K");

    Dialog::OpenSettingDialog();
    game.Wait(0.5f);
    // The first step back belongs to the dialog on top, and the sheet beneath must still be there.
    // Only the second one closes the sheet.
    game.Back();
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsVisible("buyResourceBtn"));
    game.Back();
    game.UntilGone("buyResourceBtn", 1);
}

TEST_F(City, ASheetLeavesNoSpotlightBehindAndDoesNotStayUnderAPanel) {
    Driver& game = StartAtHome();
    BotViewPanel::OpenBuyResourcePanel(ConstructionManager::GetHouse(Barrier));
    game.Back();
    game.Wait(2);
    // Opening the sheet through code and going back at once must also take away the spotlight that
    // marks the house.
    EXPECT_FALSE(FocusPanelManager::IsShown());

    game.Tap("House/marker");
    // The sheet is open when the settings are tapped, and the panel reached from there has to
    // close it.
    game.Tap("settingBtn");
    game.Tap("feedBackBtn");
    game.UntilVisible("gogoBtn");
    EXPECT_FALSE(BotViewPanel::IsOpen());
}

TEST_F(City, WithoutAFormToOpenTheHallOfHonorsButtonIsGreyAndSilent) {
    Driver& game = StartAtHome();
    game.Tap("settingBtn");
    game.Tap("feedBackBtn");
    game.Tap("gogoBtn");
    game.Wait(0.5f);
    // The button stays visible but cannot be used, and the tap brings up no message either.
    EXPECT_FALSE(game.TryFind("gogoBtn")->Get<Button>()->IsInteractable());
    EXPECT_FALSE(game.IsVisible("textBg"));
}

TEST_F(City, ABuildingIsFreeAndStandsEvenIfItsHammeringIsCutShort) {
    Driver& game = StartAtHome();
    game.Tap("Barrack/noticeIconBtn");
    game.Tap("buyByDiamondBtn");
    // Loading the scene again right after the purchase cuts the hammering short. The building must
    // already count as built by then, or the site would be back.
    Visit(SceneName::MainMenu);
    EXPECT_TRUE(game.IsVisible("Barrack/body"));
    EXPECT_FALSE(game.IsVisible("Barrack/site"));
    // A new player owns 50 diamonds, so an unchanged balance means that nothing was charged
    // although the diamond button was used.
    EXPECT_EQ(Balance(CurrencyType::diamond), 50);

    // Fetched after the scene was loaded again, so the pointer refers to the building that is now
    // on the screen.
    BuildingManager* barrack = ConstructionManager::GetBuilding(BuildingType::Barrack);
    barrack->notifControl.AddNote("news", {}, barrack->towerNote);
    // The marker follows the note's count in both directions: 2 shows it and 0 hides it again.
    for (const int count : {2, 0}) {
        barrack->notifControl.SetNoteValue("news", count);
        EXPECT_EQ(game.IsVisible("Barrack/marker"), count > 0);
    }
}

TEST_F(City, AnUpgradePublishesItsEffectAndStopsAtTheMainBuildingsLevel) {
    Driver& game =
        StartAtHome([](LocalData& record) { record.buildingData->UpgradeBuilding(BuildingType::MainBuilding); });
    EXPECT_EQ(BuildingManager::increaseHpWallMainBuilding, 20);
    // The barrack has an effect before its first upgrade. The upgrade below raises it from 2 to 4,
    // and the static value follows without a reload.
    EXPECT_EQ(BuildingManager::decreaseUpgradeMoneyBarrack, 2);

    OpenUpgrade("Barrack");
    game.Tap("upgradeByPotionBtn");
    EXPECT_EQ(Balance(CurrencyType::potion), 80);
    EXPECT_EQ(BuildingManager::decreaseUpgradeMoneyBarrack, 4);
    // The main building was upgraded once, and so is the barrack now. A further step needs the
    // main building's level 3, which the text asks for.
    EXPECT_THAT(game.TextOf("requireText"), HasSubstr("Main Building Lv.3"));

    // Taps the bare position, as a player would press a button that is blocked. Neither the 80
    // potions nor the upgrade count may change.
    game.Tap(game.TryFind("upgradeByPotionBtn")->ScreenPosition());
    EXPECT_EQ(Balance(CurrencyType::potion), 80);
    EXPECT_EQ(BuildingDataManager::Instance->data->UpgradeNumber(BuildingType::Barrack), 1);
}

}  // namespace

}  // namespace gw
