/*
 * Tests the core of the app through a driven game: start-up and its failures, the save file, time
 * away, scene switches, media, clocks and language. A test sets the launch options first, since
 * they shape the start, then launches and moves game time on with the driver. Events are logged
 * through subscriptions and compared afterwards, which reveals repeated or misordered calls as
 * well as lost ones. Where a test needs a second start, RunOnce plays and closes the first game
 * and leaves its data folder for the next. The last test needs no game at all.
 */
#include <fmt/format.h>

#include "core/app/game_controller.hpp"
#include "core/app/internet_checker.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/clock_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "core/toolbox/number_notification.hpp"
#include "driver/player_record.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/layout.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class AppTest : public GameTest {
protected:
    // Matches by prefix, so "music/" counts a track whichever one was chosen.
    int CountPlayed(std::string_view prefix) {
        return std::ranges::count_if(driver->GetDevice().PlayedClips(),
                                     [&](auto& clip) { return clip.starts_with(prefix); });
    }

    Tracked owner;
};

using Smoke = GameTest;

TEST_F(Smoke, ANewPlayerReachesHomeWithNoWordMissing) {
    Launch().UntilScene("MainMenu");
    driver->Wait(5);
    // This is the placeholder a label shows for an unknown word, so finding it anywhere on screen
    // means a missing text.
    EXPECT_THAT(driver->List(), testing::Not(testing::HasSubstr("can not find this text")));
}

TEST_F(AppTest, WhatTheGameKeepsOnTheDeviceOnlyItsUserCanRead) {
    // The folder does not exist yet: the game has to create it, and with the right mode.
    const fs::path folder = dataFolder.Path() / "goldwall";
    options.dataFolder = folder;
    Launch().UntilScene("MainMenu");
    // The analytics file may come later than the main menu; without the wait the loop below could
    // miss it.
    driver->Until([&] { return fs::exists(folder / "analytics.jsonl"); }, "the analytics");
    const auto modeOf = [](const fs::path& path) {
        // Prints the nine permission bits in octal, so "700" means that only the owner has access.
        return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions() & fs::perms::all));
    };
    EXPECT_EQ(modeOf(folder), "700");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? "700" : "600") << entry.path();
    }
}

// Builds a copy of the assets out of links, with Data as a real folder, so that one file at a time
// can be swapped while the shipped ones stay untouched.
TEST_F(AppTest, DamagedGameDataIsNamedOnScreenInPlaceOfTheServer) {
    const std::string whole = device::ReadFile("assets/Data/common_data.json").value();
    const TempFolder assets;
    // The paths are absolute because a relative link target would be looked up from the temporary
    // folder.
    for (const fs::path& entry : fs::directory_iterator(fs::absolute("assets"))) {
        if (entry.filename() != "Data") fs::create_symlink(entry, assets.Path() / entry.filename());
    }
    fs::create_directory(assets.Path() / "Data");
    for (const fs::path& entry : fs::directory_iterator(fs::absolute("assets/Data"))) {
        fs::create_symlink(entry, assets.Path() / "Data" / entry.filename());
    }
    options.assetsFolder = assets.Path();
    // The cases are a file cut in half, an empty one, a wrong type inside valid JSON, a reference
    // that leads nowhere and a wrong type at the top. The broken reference points into
    // common_data.json, yet the file to be named is seed.json, which contains it.
    const std::pair<std::string, std::string> cases[] = {
        {"common_data.json", whole.substr(0, whole.size() / 2)},
        {"common_data.json", ""},
        {"common_data.json", R"({"listRoundData": 7})"},
        {"seed.json", R"({"Version": {"round": {"$ref": "common_data.json#/nothing"}}})"},
        {"seed.json", "[]"},
    };
    for (const auto& [file, damaged] : cases) {
        SCOPED_TRACE(file + ": " + damaged.substr(0, 60));
        const fs::path copy = assets.Path() / "Data" / file;
        const fs::path shipped = fs::read_symlink(copy);
        // The link goes first, so the damaged text lands in a new file and not in the shipped one
        // behind the link.
        fs::remove(copy);
        ASSERT_FALSE(device::WriteFileAtomically(copy, damaged));
        RunOnce([&] {
            driver->UntilVisible("damagedText", 5);
            EXPECT_EQ(driver->TextOf("networkPanel"),
                      "The game's files are damaged; reinstall it.\n" + file + " cannot be read. Exit");
            EXPECT_TRUE(driver->CanTap("networkPanel/exitBtn"));
        });
        fs::remove(copy);
        // The link is restored for the next case, which calls read_symlink on it again; that
        // throws for a regular file.
        fs::create_symlink(shipped, copy);
    }
}

TEST_F(AppTest, TheStartWaitsForTheServerSaysSoAndGoesOnByItself) {
    Launch();
    Online().Embedded()->SetRunning(false);
    driver->UntilVisible("networkPanel");
    // The game must keep waiting with a way out on screen, and later go on without a tap once the
    // server is back.
    driver->Wait(10);
    EXPECT_TRUE(driver->CanTap("networkPanel/exitBtn"));
    Online().Embedded()->SetRunning(true);
    driver->UntilScene("MainMenu");
    EXPECT_FALSE(driver->IsVisible("networkPanel"));
}

// The cut-off save is moved, not overwritten: afterwards the usual path holds a save that parses,
// and some other file holds exactly the 777 damaged bytes.
TEST_F(AppTest, ASaveThatWasCutOffIsSetAsideAndTheGameStarts) {
    const fs::path save = dataFolder.Path() / "orv.pkd1.0.0";
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    const std::string damaged = device::ReadFile(save)->substr(0, 777);
    ASSERT_FALSE(device::WriteFileAtomically(save, damaged));
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    EXPECT_NO_THROW(LocalData::Parse(*device::ReadFile(save)));
    // Folders are ruled out before reading, since the data folder holds some too.
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(dataFolder.Path()), [&](const fs::path& file) {
        return fs::is_regular_file(file) && device::ReadFile(file) == damaged;
    }));
}

TEST_F(AppTest, TimeAwayIsCountedFromTheLastSaveAtSignInAndOnEveryReturn) {
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    options.startTime += std::chrono::days(29);
    // Closed again while still signing in, which must not stamp the save.
    RunOnce([&] { driver->Until([] { return !LocalDataManager::localUserId.empty(); }, "the save to be read"); });
    Launch().UntilScene("MainMenu");
    EXPECT_NEAR(WorldClockManager::offlineSecond, 29 * 86'400, 5);
    EXPECT_EQ(WorldClockManager::days.totalDay, 29);

    std::vector<int> returns;
    GameController::OnBackToTheGame.Subscribe(&owner, [&] { returns.push_back(WorldClockManager::offlineSecond); });
    driver->Away(86'400);
    driver->Wait(1);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_NEAR(returns[0], 86'400, 1);
    // A day spent in the background is paid as time away but leaves the day count from sign-in
    // alone.
    EXPECT_EQ(WorldClockManager::days.totalDay, 29);
}

// The second start lies a day before the save. The difference would be -86'400 s; it must count as
// 0, so that the garage keeps its 5'000 and no offline reward is offered.
TEST_F(AppTest, AClockThatWentBackPaysNoTimeAwayAndDrainsNothing) {
    const auto garage = [] { return ResourcesDataManager::Instance->data->garage->currentValue.LongValue(); };
    options.editRecord = [](LocalData& record) {
        SkipIntro(record);
        record.resourcesData->garage->currentValue = 5'000;
    };
    RunOnce([&] { driver->UntilScene("MainMenu"); });
    options.startTime -= std::chrono::days(1);
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(WorldClockManager::offlineSecond, 0);
    EXPECT_NEAR(garage(), 5'000, 5);
    EXPECT_FALSE(driver->IsVisible("collectOfflineBtn"));
}

// The second absence begins before the first one's time is known. Adding up over all events shows
// both errors: a lost absence would give 200 or 30, one counted twice 260 or more.
TEST_F(AppTest, LeavingAgainBeforeTheTimeIsAnsweredPaysBothAbsencesOnceAndKeepsTheClock) {
    StartAtHome();
    int paid = 0;
    GameController::OnBackToTheGame.Subscribe(&owner, [&] { paid += WorldClockManager::offlineSecond; });
    const Date start = WorldClockManager::GetCurrentTime();
    driver->Away(30);
    driver->Away(200);
    EXPECT_NEAR(GetSecondBwToDate(start, WorldClockManager::GetCurrentTime()), 230, 2);
    driver->UntilVisible("collectOfflineBtn", 2);
    driver->Wait(1);
    EXPECT_NEAR(paid, 230, 2);
}

TEST_F(AppTest, ASwitchRaisesItsEventsOnceInOrderIgnoresARepeatAndQueuesAnother) {
    StartAtHome();
    std::string log;
    LoadSceneManager::BeforeExitScene.Subscribe(&owner, [&] { log += "exit "; });
    LoadSceneManager::OnMiddleLoadScene.Subscribe(&owner, [&] { log += "middle "; });
    LoadSceneManager::OnLoadSceneDone.Subscribe(&owner, [&] { log += fmt::format("{} ", NameOf(ActiveScene())); });
    // The first switch runs, the second has the same target and is dropped together with its
    // callback, and the third waits until the first is done.
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, true, [&] { log += "done "; });
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, true, [&] { log += "repeat "; });
    LoadSceneManager::LoadScene(SceneName::FirstScene);
    // The old scene has not been left yet, but the panel already blocks it.
    driver->Wait(0.9f);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(driver->CanTap("settingBtn")) << "the loading panel takes every tap";
    driver->Wait(1.3f);
    // The callback runs after OnLoadSceneDone, so "done" follows the scene's name; "repeat" must
    // not appear.
    EXPECT_EQ(log, "exit middle MainMenu done exit middle FirstScene ");
}

TEST_F(AppTest, TheVersionShowsWhileTheLoadingPanelCoversAllAndNotAsItFades) {
    Driver& game = StartAtHome();
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, true);
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsVisible("versionText"));
    // Loading counts as finished while the panel is still fading, which is the moment when the
    // version must already be hidden.
    game.Until([] { return !LoadSceneManager::IsLoading(); }, "the new scene");
    EXPECT_TRUE(game.IsVisible("loadScenePanel"));
    EXPECT_FALSE(game.IsVisible("versionText"));
}

TEST_F(AppTest, TheStoryEndsExactlyOnceHoweverItEnds) {
    StartAtHome();
    // The story is left to run out, skipped, or cut short by a lost connection.
    const std::function<void()> endings[] = {
        [&] { driver->Wait(22); },
        [&] { driver->Tap("skipBtn"); },
        [&] { InternetChecker::SetOnline(false); },
    };
    for (const auto& end : endings) {
        int ends = 0;
        VideoPlayerManager::StoryVideo([&] { ++ends; });
        driver->UntilVisible("subtitle");
        EXPECT_FLOAT_EQ(driver->GetDevice().GetAudio().Volume(device::Mixer::Sound), -60);
        end();
        // Long enough for a leftover timer or the video's own end to call back a second time.
        driver->Wait(25);
        // Back online before the next round, which needs to start its story normally. The sound,
        // silenced to -60 during the story, must have its old volume again.
        InternetChecker::SetOnline(true);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(driver->GetDevice().GetAudio().Volume(device::Mixer::Sound), -0.915, 0.001);
    }
}

// The music starts only after a delay. Two requests 2 s apart must leave one pending start; if the
// first survived, two tracks would be counted.
TEST_F(AppTest, StartingAPlaylistCancelsThePendingOne) {
    StartAtHome();
    MusicManager::PlaySniperPvPBgMusic();
    driver->Wait(2);
    MusicManager::PlaySniperPvPBgMusic();
    driver->Wait(2);
    EXPECT_EQ(CountPlayed("music/"), 0);
    driver->Wait(60);
    EXPECT_EQ(CountPlayed("music/"), 1);
}

TEST_F(AppTest, ATickerReportsEverySecondPausesBetweenThemAndMayRestartItself) {
    StartAtHome();
    ClockManager clock(GameController::Instance);
    std::vector<int> reports;
    const auto report = [&](int time) { reports.push_back(time); };
    // A clock of 0 reports 0 and ends at once. Its end callback starts the same clock again at 3,
    // and that second run marks its own end with -1.
    clock.StartClockDown(0, Clock::Real, report,
                         [&] { clock.StartClockDown(3, Clock::Real, report, [&] { report(-1); }); });
    clock.pauseClock = true;
    driver->Wait(5);
    // The pause takes hold between ticks: the second already under way still reports 2, then
    // nothing more comes in the 5 s.
    EXPECT_THAT(reports, ElementsAre(0, 3, 2));
    clock.pauseClock = false;
    driver->Wait(2.1f);
    EXPECT_THAT(reports, ElementsAre(0, 3, 2, 1, 0, -1));
}

TEST_F(AppTest, ATextFollowsTheLanguageWithWhatWasAppendedButNotWithWhatWasWithdrawn) {
    StartAtHome();
    auto* label = InstantiateXml(R"(<text word="general/skip"/>)", nullptr)->Get<ChangeTextLanguageControl>();
    // The appended word keeps its own key, so a language change translates both halves and leaves
    // the separator as it is.
    label->AddText({"general", "exit", {}, " / "});
    LanguageManager::LoadLanguage("Spanish");
    EXPECT_EQ(label->text->GetText(), "Saltar / Salir");
    // SetText replaces the first word and drops the appended one; after the next language change
    // neither may come back.
    label->SetText({"general", "exit"});
    LanguageManager::LoadLanguage("French");
    EXPECT_EQ(label->text->GetText(), "Exit") << "a language without a table falls back to English";
    label->SetText({"general", "no such " + std::string("word")});
    EXPECT_EQ(label->text->GetText(), "can not find this text");
}

TEST(NumberNotificationTest, AChangeReachesEveryAncestorOncePerPathAndStopsAtZero) {
    NumberNotification notes;
    const auto top = notes.AddNote("top", {});
    // The leaf reaches the top by two paths, through left and through right.
    const auto leaf = notes.AddNote("leaf", {}, notes.AddNote("left", {}, top));
    leaf->parentNotes.push_back(notes.AddNote("right", {}, top));
    notes.SetNoteValue("leaf", 2);
    // 2 arrives once by each path, which makes 4.
    EXPECT_EQ(notes.GetChildValue("top"), 4);
    // Left holds 2 and stops at 0, but the whole -3 is passed up: the top goes from 4 to 1, not to
    // 2.
    notes.ChangeNoteValue("left", -3);
    EXPECT_EQ(notes.GetChildValue("left"), 0);
    EXPECT_EQ(notes.GetChildValue("top"), 1);
    // Removing a note takes its value out of its ancestors, so right falls from 2 to 0. Changing a
    // removed note returns false.
    EXPECT_TRUE(notes.RemoveNote("leaf"));
    EXPECT_EQ(notes.GetChildValue("right"), 0);
    EXPECT_FALSE(notes.ChangeNoteValue("leaf", 1));
}

}  // namespace
}  // namespace gw
