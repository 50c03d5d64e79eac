/*
 * Drives whole games against a server and mainly compares three copies of the player's level: the
 * live one, the one in the save file and the one in the cloud record. A test changes or destroys
 * one copy, lets game time pass or starts the game again, and then checks which copy won. The
 * level serves as a marker that is easy to tell apart. Tests that loop over mishaps do not reset
 * the data folder, so each run has to repair the files before the next mishap can damage them.
 */
#include "backend/account_test.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/app/game_controller.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"

namespace gw {
namespace {

using Saving = AccountTest;

TEST_F(Saving, AFirstStartMakesAGuestAndItsRecordWithoutAQuestion) {
    Launch().UntilScene("MainMenu", 3);
    EXPECT_TRUE(CloudManager::IsGuest());
    EXPECT_EQ(SavedFile().userID, CloudManager::UserId());
    EXPECT_EQ(Server().Get(RecordPath("userName")).Text(), CloudManager::UserId().substr(0, 8));
    EXPECT_EQ(Server().Get(RecordPath("lastDeviceID")).Text(), driver->GetDevice().DeviceId());
    EXPECT_FALSE(PullSourceManager::giftCodes.empty());
}

TEST_F(Saving, ComesEveryFifteenSecondsCountedFromTheLatestSave) {
    StartAtLevel(3);
    Level() = 4;
    // Cleared in the live data only; the file written below must still say true.
    UserAssetManager::Instance->data->isNoAds = false;
    driver->Wait(12);
    EXPECT_EQ(FileLevel(), 3);
    driver->Wait(2);
    EXPECT_EQ(FileLevel(), 4);
    EXPECT_EQ(CloudLevel(), "4");
    EXPECT_TRUE(SavedFile().userAssetData->isNoAds);

    // The explicit save moves the next periodic one. 14 s after it the cloud still has 4, and 16 s
    // after it has 5; counted from the earlier periodic save, 5 would have been uploaded within
    // those 14 s.
    driver->Wait(9);
    CloudManager::SaveDataImmediately();
    driver->Wait(1);
    Level() = 5;
    driver->Wait(13);
    EXPECT_EQ(CloudLevel(), "4");
    driver->Wait(2);
    EXPECT_EQ(CloudLevel(), "5");
}

// The first run ends with 8 in the file and 7 in the cloud. The next start must neither fall back
// to 7 nor upload 8 merely by reaching home.
TEST_F(Saving, ARestartKeepsWhatOnlyTheFileHas) {
    PlayToLevel(7, [] { Level() = 8; });
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(CloudLevel(), "7");
    EXPECT_EQ(Level(), 8);
}

TEST_F(Saving, ADeletedOrDamagedFileIsRestoredFromTheCloud) {
    PlayToLevel(7);
    const auto file = dataFolder.Path() / "orv.pkd1.0.0";
    const std::function<void()> mishaps[] = {[&] { ASSERT_TRUE(std::filesystem::remove(file)); },
                                             [&] { std::filesystem::resize_file(file, 100); }};
    for (const auto& mishap : mishaps) {
        mishap();
        RunOnce([&] {
            driver->UntilScene("MainMenu");
            EXPECT_EQ(Level(), 7);
            // The file must be written anew, not just the live game restored: the second mishap
            // truncates it and would throw if it were missing.
            EXPECT_EQ(FileLevel(), 7);
        });
    }
}

TEST_F(Saving, ALostCloudRecordIsReplacedByTheGameInPlayAndAtLogin) {
    PlayToLevel(7, [&] {
        Server().Set(RecordPath(), "null");
        driver->Wait(savePeriod);
        EXPECT_EQ(Level(), 7);
        EXPECT_EQ(CloudLevel(), "7");
        // The record is lost a second time just before the run ends, so that the next login, not
        // the periodic save, has to put it back.
        Server().Set(RecordPath(), "null");
    });
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(Level(), 7);
    EXPECT_EQ(CloudLevel(), "7");
}

// A level of -1 stands for a record that cannot be loaded. The upload is refused and the last good
// record, with level 3, stays in the cloud.
TEST_F(Saving, AGameThatWouldNotLoadAgainIsNotUploaded) {
    StartAtLevel(3);
    Level() = -1;
    CloudManager::SaveDataImmediately();
    driver->Wait(1);
    EXPECT_EQ(CloudLevel(), "3");
}

TEST_F(Saving, ANewGuestCarriesOnAGameWhoseSignInOrDatabaseIsLost) {
    PlayToLevel(7);
    const auto database = dataFolder.Path() / "services/services.db";
    const std::function<void()> mishaps[] = {
        [&] { std::filesystem::remove_all(dataFolder.Path() / "account"); },
        [&] { std::filesystem::remove_all(database.parent_path()); },
        [&] { std::filesystem::resize_file(database, 5000); },
        [&] { ASSERT_FALSE(device::WriteFileAtomically(database, std::string(5000, 'x'))); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        RunOnce([&] {
            driver->UntilScene("MainMenu");
            EXPECT_EQ(Level(), 7);
            EXPECT_EQ(CloudLevel(), "7");
            // The save now belongs to the new guest; a file that kept the old user id would not
            // match the account in use.
            EXPECT_EQ(SavedFile().userID, CloudManager::UserId());
        });
    }
}

// A claim adds 1 at once and owes 10 more, so a save made in between would show a level ending in
// the wrong digit: 4 instead of 3 or 14.
TEST_F(Saving, WaitsForAnOwedRewardButNotForEver) {
    StartAtLevel(3);
    const auto claim = [] {
        Level() += 1;
        return OwedReward([] { Level() += 10; });
    };
    const OwedReward flying = claim();
    driver->Wait(savePeriod + 5);
    EXPECT_EQ(FileLevel(), 3);
    flying.Pay();
    driver->Wait(1);
    EXPECT_EQ(FileLevel(), 14);

    // Nobody pays this one. The wait gives up after a while and the save includes the reward
    // anyway: 14 + 1 + 10 = 25.
    const OwedReward neverTapped = claim();
    driver->Wait(savePeriod + 21);
    EXPECT_EQ(FileLevel(), 25);
    EXPECT_EQ(CloudLevel(), "25");

    // Even an explicit save holds back the 26 of a half-paid claim. Once it is paid, 26 + 10 = 36
    // reaches both the file and the cloud without a further call.
    const OwedReward afterTheSave = claim();
    CloudManager::SaveDataImmediately();
    driver->Wait(2);
    EXPECT_EQ(CloudLevel(), "25");
    afterTheSave.Pay();
    driver->Wait(1);
    EXPECT_EQ(FileLevel(), 36);
    EXPECT_EQ(CloudLevel(), "36");
}

TEST_F(Saving, ATakeoverDuringASceneSwitchEndsAtTheLoginPanel) {
    StartAtLevel(3);
    LoadSceneManager::LoadScene(SceneName::WorldMap);
    Server().Set(RecordPath("lastDeviceID"), R"("elsewhere")");
    driver->Wait(0.5f);
    // This second switch is asked for after the takeover; it must not carry the player home past
    // the login panel.
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    driver->Wait(10);
    EXPECT_TRUE(driver->CanTap("guestLoginBtn"));
}

TEST_F(Saving, LeavingDuringTheLoginKeepsTheTimeAway) {
    PlayToLevel(7);
    options.startTime += std::chrono::hours(2);
    RunOnce([&] {
        driver->Until([] { return GameController::timesAtLoginScene == 1; }, "the login");
        // A save during the login must not stamp the current time, or the next start would count
        // almost nothing instead of the 7200 s.
        CloudManager::SaveData();
    });
    Launch().UntilScene("MainMenu");
    EXPECT_NEAR(WorldClockManager::offlineSecond, 7200, 5);
}

// The server is changed right after the launch, before the login reads it. The price comes with
// another version and is taken; the 99 diamonds come without one and are ignored, leaving 5. The
// malformed nodes must neither stop the start nor empty the list of rounds.
TEST_F(Saving, OnlyModulesOfAnotherVersionReplaceTheShippedOnes) {
    Launch();
    Server().Set("Module/Chat conf/Sticker Price", "777");
    Server().Set("Version/chat conf", R"("next")");
    Server().Set("Module/Id ads/no ads diamond", "99");
    Server().Set("Module/Round", R"("rubbish")");
    Server().Set("Version/round", "null");
    Server().Set("Version/ver android", R"("soon")");
    for (const char* node : {"Maintain", "Events", "GiftCodes"}) Server().Set(node, R"({"odd": 5})");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(GameData().stickerPrice, 777);
    EXPECT_EQ(GameData().noAdsDiamond, 5);
    EXPECT_GE(GameData().listRoundData.size(), 60u);
}

}  // namespace
}  // namespace gw
