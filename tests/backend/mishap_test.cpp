#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "backend/account_test.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "missions/intro/tutorial_data_manager.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

using Mishap = AccountTest;

/// What a run that is about to be killed tells the test.
struct Witness {
    std::chrono::sys_seconds time;
    int played = 0;  ///< The progress made.
    int saved = 0;   ///< The progress at the latest save that was completed.
    volatile bool isDue = false;
};

/// A saved number that the game itself leaves alone.
int& Progress() {
    return TutorialDataManager::Instance->data->guide;
}

bool IsHome() {
    return ActiveScene() == SceneName::MainMenu;
}

void CheckProgress(const Witness& witness) {
    if (Progress() >= witness.saved && Progress() <= witness.played) return;
    throw DriveError(fmt::format("{} was saved, but {} came back", witness.saved, Progress()));
}

/// Plays and saves without end, and asks to be killed at a frame of the start or, from 0 on, of the play at home.
[[noreturn]] void PlayUntilKilled(DriverOptions options, Witness& witness, int dueFrame) {
    options.startTime = witness.time + std::chrono::seconds(2);
    witness.isDue = dueFrame == -1;
    Driver driver(options);
    const auto step = [&](int frame) {
        witness.time = driver.Now();
        if (frame == dueFrame) witness.isDue = true;
        driver.RunFrames();
    };
    for (int frame = -2; !IsHome(); --frame) {
        if (frame < -10 * Time::framesPerSecond) throw DriveError("the game did not start");
        step(frame);
    }
    CheckProgress(witness);
    if (dueFrame < 0) witness.isDue = true;
    for (int frame = 0;; ++frame) {
        Progress() = ++witness.played;
        // Often enough for many kills to fall inside a write or an upload.
        if (frame % 4 == 0) {
            CloudManager::SaveDataImmediately();
            witness.saved = witness.played;
        }
        step(frame);
    }
}

TEST_F(Mishap, AKilledGameStartsAgainWithItsLastSave) {
    const char* wanted = std::getenv("GOLDWALL_KILLS");
    std::mt19937 chance(1);
    const Shared<Witness> witness({options.startTime});
    for (int left = wanted ? std::atoi(wanted) : 8; left > 0; --left) {
        const int dueFrame = static_cast<int>(chance() % 80) - 30;
        witness->isDue = false;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // An exception must end the child, not carry it on through the test.
        if (game == 0) [&]() noexcept { PlayUntilKilled(options, *witness, dueFrame); }();
        int status = 0;
        while (!witness->isDue) {
            ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 20'000));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    EXPECT_GT(witness->saved, 0);
    options.startTime = witness->time + std::chrono::seconds(2);
    Launch().UntilScene("MainMenu");
    CheckProgress(*witness);
}

TEST_F(Mishap, NoOneDamagedFileCostsTheGame) {
    PlayToLevel(7, [] { Engine::GetDevice().GetPreferences().SetText("language", "English"); });
    const TempFolder backup;
    fs::copy(dataFolder.Path(), backup.Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(backup.Path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry.path(), backup.Path());
        SCOPED_TRACE(name);
        fs::remove_all(dataFolder.Path());
        fs::copy(backup.Path(), dataFolder.Path(), fs::copy_options::recursive);
        ASSERT_FALSE(device::WriteFileAtomically(dataFolder.Path() / name, "{\"\xff\xfe\": [[["));
        RunOnce([&] {
            // A device that has lost its id is asked whether to take the account over.
            driver->Until([&] { return IsHome() || driver->CanTap("messageBox/mainBtn"); }, "home or a question");
            if (!IsHome()) driver->Tap("messageBox/mainBtn");
            driver->UntilScene("MainMenu");
            EXPECT_EQ(Level(), 7);
        });
    }
}

TEST_F(Mishap, AbsurdPreferencesStillLeadToABattle) {
    options.editRecord = SkipIntro;
    RunOnce([&] {
        driver->UntilScene("MainMenu");
        device::Preferences& preferences = driver->GetDevice().GetPreferences();
        preferences.SetText("language", "../Elvish");
        preferences.SetFloat("sound vol", -1e30f);
        preferences.SetText("music vol", "loud");
        preferences.SetFloat("battle speed", 0);
        preferences.SetInt("worldmap level search", std::numeric_limits<int>::min());
        preferences.SetInt("worldmap type search", -7);
    });
    Launch().UntilScene("MainMenu");
    LoadSceneManager::LoadScene(SceneName::WorldMap);
    driver->UntilScene("WorldMap");
    driver->Tap("openSearchPanelBtn");
    EXPECT_EQ(driver->TextOf("searchBtn"), "Search");
    driver->Tap("searchBtn");
    driver->Wait(2);
    driver->Tap(screenSize / 2.0f);
    driver->Tap("attackBtn");
    driver->UntilScene("BattleField");
    EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace gw
