#include "backend/account_test.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/app/game_controller.hpp"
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
    UserAssetManager::Instance->data->isNoAds = false;
    driver->Wait(12);
    EXPECT_EQ(FileLevel(), 3);
    driver->Wait(2);
    EXPECT_EQ(FileLevel(), 4);
    EXPECT_EQ(CloudLevel(), "4");
    EXPECT_TRUE(SavedFile().userAssetData->isNoAds);

    driver->Wait(9);
    CloudManager::SaveDataImmediately();
    driver->Wait(1);
    Level() = 5;
    driver->Wait(13);
    EXPECT_EQ(CloudLevel(), "4");
    driver->Wait(2);
    EXPECT_EQ(CloudLevel(), "5");
}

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
        Server().Set(RecordPath(), "null");
    });
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(Level(), 7);
    EXPECT_EQ(CloudLevel(), "7");
}

TEST_F(Saving, AGameThatWouldNotLoadAgainIsNotUploaded) {
    StartAtLevel(3);
    Level() = -1;
    CloudManager::SaveDataImmediately();
    driver->Wait(1);
    EXPECT_EQ(CloudLevel(), "3");
}

TEST_F(Saving, ASaveWhoseSignInIsLostIsKeptBesideTheNewGuests) {
    PlayToLevel(7);
    std::filesystem::remove_all(dataFolder.Path() / "account");
    Launch().UntilScene("MainMenu");
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (!entry.path().filename().string().starts_with("orv.pkd")) continue;
        levels.push_back(LocalData::Parse(*device::ReadFile(entry)).userAssetData->level);
    }
    EXPECT_THAT(levels, testing::UnorderedElementsAre(0, 7));
}

TEST_F(Saving, LeavingDuringTheLoginKeepsTheTimeAway) {
    PlayToLevel(7);
    options.startTime += std::chrono::hours(2);
    RunOnce([&] {
        driver->Until([] { return GameController::timesAtLoginScene == 1; }, "the login");
        CloudManager::SaveData();
    });
    Launch().UntilScene("MainMenu");
    EXPECT_NEAR(WorldClockManager::offlineSecond, 7200, 5);
}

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
