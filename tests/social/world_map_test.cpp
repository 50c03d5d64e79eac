/*
 * Checks the layout plan of the world map on its own, then plays the map scene through the driver.
 * The scene tests call StartAtHome first, since Enter uses the driver that it creates and taps
 * buttons of the home scene. They act on named objects and then read the outcome from the scene's
 * singletons, the camera's position or the stored preferences. Two of them leave the map and call
 * Enter again, to see what outlasts the scene.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/online.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/online/services.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/search_world_map_panel.hpp"
#include "social/worldmap/world_map_control.hpp"
#include "social/worldmap/world_plan.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

TEST(WorldPlan, HasRoomForEverybodyNearestFirst) {
    const auto distance = [](Vec2 place) { return glm::length(place); };
    for (const int campCount : {180, 300}) {
        const WorldPlan plan = WorldPlan::Make(campCount, 299);
        // Stops here on a wrong count, since back() below must not be called on an empty list.
        ASSERT_EQ(std::ssize(plan.camps), campCount);
        ASSERT_EQ(std::ssize(plan.bases), 299);
        // Distance is measured from the origin and ties are allowed. This order also makes back()
        // the farthest camp, which the bounds check below relies on.
        EXPECT_TRUE(std::ranges::is_sorted(plan.camps, {}, distance));
        EXPECT_TRUE(std::ranges::is_sorted(plan.bases, {}, distance));
        EXPECT_LT(distance(plan.camps.back()) + 15, plan.Bounds().max.y) << "the camera must centre on the last camp";
    }
}

class WorldMap : public GameTest {
protected:
    void Enter() {
        driver->Tap("fastMenuBtn");
        driver->Wait(1);
        driver->Tap("fastWorldMapBtn");
        driver->UntilScene("WorldMap");
    }

    // Reads the list anew on each call, so it gives the camp of the current visit; at() throws for
    // an order outside the list.
    static ZombieWorldMap& Camp(int order) { return *ZombieWorldMapControl::Instance->listZombie.at(order); }
    static Vec2 CameraPlace() { return Camera::Instance->GetObject()->Position(); }
};

TEST_F(WorldMap, TheSearchHoldsStoredChoicesToTheirRangeAndTheNextVisitStartsThere) {
    Driver& game = StartAtHome();
    PlayerPrefsManager::SetWorldMapLevelSearch(5000);
    PlayerPrefsManager::SetWorldMapTypeSearch(99);
    Enter();
    game.Tap("openSearchPanelBtn");
    game.Tap("levelUpBtn");
    // The stored 5000 is brought down to the top level, and a further step up does not pass it.
    EXPECT_EQ(game.TextOf("searchLevelText"), "Level (60/60)");
    game.Tap("searchBtn");
    const auto* first = dynamic_cast<ZombieWorldMap*>(SearchWorldMapPanel::Instance->currentSelectedObj.Get());
    ASSERT_NE(first, nullptr) << "a kind beyond the buttons is the first kind, which finds camps";
    // LevelRound counts from 0 while the panel counts from 1, so level 60 there is 59 here.
    EXPECT_EQ(first->LevelRound(), 59);

    game.Tap("openSearchPanelBtn");
    game.Tap("typeBtn0");
    game.Tap("levelDownBtn");
    game.Tap("searchBtn");
    // A cast to a reference throws if another kind of object was selected, so no null check is
    // needed.
    const auto& found = dynamic_cast<ZombieWorldMap&>(*SearchWorldMapPanel::Instance->currentSelectedObj);
    EXPECT_EQ(found.LevelRound(), 58);
    EXPECT_TRUE(found.IsLoaded() && found.IsActive());
    // Kept by value, because it is compared again after the scene has been left and entered anew.
    const Vec2 place = found.GetObject()->Position();
    EXPECT_LT(glm::distance(CameraPlace(), place), 0.01f);

    game.Tap("backBtn");
    game.UntilScene("MainMenu");
    // The preference counts from 0 as well: one step down from 59 stores 58.
    EXPECT_EQ(PlayerPrefsManager::WorldMapLevelSearch(), 58);
    game.Wait(2);
    Enter();
    EXPECT_LT(glm::distance(CameraPlace(), place), 0.01f);
    // Being loaded and being active are separate states: a camp set up on an earlier visit counts
    // as loaded even while it is out of view.
    EXPECT_TRUE(Camp(0).IsLoaded()) << "seen on the first visit";
    EXPECT_FALSE(Camp(0).IsActive()) << "far from the view";
    EXPECT_FALSE(Camp(90).IsLoaded());
}

TEST_F(WorldMap, WhateverIsInViewIsSetUpOnceTheCameraStops) {
    Driver& game = StartAtHome();
    Enter();
    for (int drags = 0; drags < 3; ++drags) game.Drag({600, 500}, {700, 1900});
    game.Wait(2);
    // Makes sure that the drags moved the camera; otherwise the loop would only look at the view
    // that the map opened with.
    ASSERT_LT(CameraPlace().y, -40);
    for (const auto* site : WorldMapControl::Instance->GetObject()->GetAll<ObjectOnWorldMap>()) {
        if (Camera::View().Contains(site->GetObject()->Position())) {
            EXPECT_TRUE(site->Find("body")->IsActive());
        }
    }
}

TEST_F(WorldMap, TheEnergyTimerShowsOnlyBelowFullAndTheBloodIndicatorSaysWhatWouldSpeedItUp) {
    Driver& game = StartAtHome();
    Enter();
    EXPECT_FALSE(game.IsVisible("energyTimer"));
    UserAssetManager::SubtractCurrenciesUser({CurrencyType::energy, 1});
    game.Wait(1.5f);
    // MatchesRegex must match the whole text, so two digits are needed on each side of the colon,
    // while the figures are left open.
    EXPECT_THAT(game.TextOf("energyTimeText"), testing::MatchesRegex("[0-9]{2}:[0-9]{2}"));
    game.Tap("energyTurbo");
    EXPECT_EQ(game.TextOf("flashText"), "Stock the Hospital with blood to regain energy faster.");
}

TEST_F(WorldMap, AProfileThatArrivesAfterTheMapIsLeftIsKeptForTheNextVisit) {
    Driver& game = StartAtHome();
    Online().Embedded()->Set("Users/Ann", R"({"userName": "Annie", "userAssetData": {"level": 4}})");
    Enter();
    // The last id goes with the last building, which is not yet set up when the map opens.
    PlayerProfileManager::Instance->listRecentId.back() = "Ann";
    OtherBuildingWorldMapManager* farthest = ConstructionWorldMapControl::Instance->otherPlayerBuilding.back();
    // If it were loaded already, SetupObject would not show that a late answer is kept.
    ASSERT_FALSE(farthest->IsLoaded());
    farthest->SetupObject();
    // Follows the request with no driver wait between, so that the answer comes after the map is
    // left.
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, false);
    game.UntilScene("MainMenu");
    game.Wait(2);

    Enter();
    // Fetched again, because the earlier pointer belongs to the scene of the first visit.
    farthest = ConstructionWorldMapControl::Instance->otherPlayerBuilding.back();
    EXPECT_TRUE(farthest->IsLoaded()) << "set up at once, from what the last visit asked for";
    EXPECT_EQ(farthest->Find<Text>("nameText")->GetText(), "Annie");
    // The record counts levels from 0 and the label from 1, so 4 shows as 5.
    EXPECT_EQ(farthest->Find<Text>("levelText")->GetText(), "5");
}

TEST_F(WorldMap, AVisitToAMadeUpNeighbourLeadsBackToTheMap) {
    Driver& game = StartAtHome();
    // A neighbour without a record is made up.
    Online().Embedded()->Set("Users/" + PlayerProfileManager::Instance->listRecentId.front(), "null");
    Enter();
    game.Tap(ConstructionWorldMapControl::Instance->otherPlayerBuilding[0]->Find("building"));
    game.Tap("visitBtn");
    game.UntilScene("OtherUserMap");
    EXPECT_EQ(game.TextOf("host/levelText"), "Lv.1");
    game.Tap("homeBtn");
    // The way back depends on where the visit began: from the map, homeBtn returns to the map.
    game.UntilScene("WorldMap");
}

}  // namespace
}  // namespace gw
