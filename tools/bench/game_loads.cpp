// How long the player waits for the launch, a scene and a save, and what memory does meanwhile. Textures are really
// decoded and given to the graphics driver; only drawing with them is left out.

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "army/battle/battle_field_control.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/cloud_save/record_sync.hpp"
#include "bench/bench.hpp"
#include "bench/timed_game.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

constexpr std::array tour{SceneName::WorldMap, SceneName::BattleField, SceneName::MainMenu, SceneName::ZombieHunt,
                          SceneName::MainMenu};

struct Wait {
    double milliseconds = 0;
    double forTextures = 0;  ///< The part of them that went on decoding and uploading.
};

void RunWithTextures(Driver& game, Wait& wait) {
    const auto start = std::chrono::steady_clock::now();
    game.RunFrames();
    const device::DrawList& list = game.GetEngine().Draw();
    const auto drawn = std::chrono::steady_clock::now();
    game.GetDevice().GetRenderer().PrepareTextures(list);
    wait.forTextures += SecondsSince(drawn) * 1e3;
    wait.milliseconds += SecondsSince(start) * 1e3;
}

/// Counts from the frame that destroys the old scene to the first one that shows the new.
Wait LoadWithTextures(Driver& game, SceneName scene) {
    if (scene == SceneName::BattleField) BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(30);
    LoadSceneManager::LoadScene(scene);
    Wait wait;
    while (LoadSceneManager::IsLoading()) {
        if (SceneTree::CurrentName() != NameOf(scene)) wait = {};
        RunWithTextures(game, wait);
    }
    return wait;
}

void ReportWait(std::string_view name, const Wait& wait) {
    Report(name, wait.milliseconds, "ms");
    Report(fmt::format("{}.of_it_textures", name), wait.forTextures, "ms");
}

/// What the program holds of the heap. The headless device's own record of sounds does not count.
double HeapMegabytes(Driver& game) {
    game.GetDevice().ForgetPlayedClips();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Frames follow one another at once here, so the work of those that fill the fades is counted too.
void TimeLaunch() {
    const TempFolder folder;
    DriverOptions options{.dataFolder = folder.Path(), .editRecord = LatePlayer};
    Apart([&] { Driver(options).UntilScene("MainMenu"); });
    options.editRecord = {};
    options.startTime += std::chrono::minutes(1);
    Apart([&] {
        const auto start = std::chrono::steady_clock::now();
        Driver game(options);
        game.GetDevice().OpenOffscreenWindow(WindowDensity());
        Wait wait{SecondsSince(start) * 1e3};
        while (SceneTree::CurrentName() != "MainMenu" || LoadSceneManager::IsLoading()) RunWithTextures(game, wait);
        ReportWait("launch.work", wait);
        Report("launch.fades_and_pauses", game.GetDevice().Seconds() * 1e3, "ms");
    });
}

/// The longest that a frame waited for pictures to be decoded, over the first seconds of play after a load, in which a
/// battle shows its wall being built and then its units, and the other scenes their panels.
double PlayWithTextures(Driver& game, int seconds) {
    double longest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.RunFrames();
        game.GetDevice().GetRenderer().PrepareTextures(game.GetEngine().Draw());
        longest = std::max(longest, game.GetDevice().GetRenderer().DecodeWait() * 1e3);
    }
    return longest;
}

void TimeSceneLoads(Driver& game) {
    constexpr int secondsOfPlay = 20;
    game.GetDevice().OpenOffscreenWindow(WindowDensity());
    Wait home;
    RunWithTextures(game, home);
    double longestHeld = 0;
    for (const SceneName scene : std::span(tour).first(4)) {
        ReportWait(fmt::format("load.{}", NameOf(scene)), LoadWithTextures(game, scene));
        longestHeld = std::max(longestHeld, PlayWithTextures(game, secondsOfPlay));
    }
    Report("loads.frame_held_by_decode", longestHeld, "ms");
}

void TimeSaves(Driver& game) {
    std::vector<double> local, upload;
    for (int save = 0; save < 50; ++save) {
        game.Wait(1);
        auto start = std::chrono::steady_clock::now();
        if (!LocalDataManager::StampAndSave()) throw std::runtime_error("the game was not saved");
        local.push_back(SecondsSince(start) * 1e3);

        SyncResult result = SyncResult::Failed;
        start = std::chrono::steady_clock::now();
        LoadSceneManager::Instance->StartTask(RecordSync::PushAllUserData(result));
        upload.push_back(SecondsSince(start) * 1e3);
        game.Until([&] { return result == SyncResult::Done; }, "the upload");
    }
    Report("save.to_disk_median", Percentile(local, 0.5), "ms");
    Report("save.to_disk_worst", Percentile(local, 1), "ms");
    Report("save.upload_median", Percentile(upload, 0.5), "ms");
}

void WeighBattles(Driver& game) {
    constexpr int warmUps = 5;
    constexpr int battles = 50;
    double warm = 0;
    for (int battle = -warmUps; battle < battles; ++battle) {
        if (battle == 0) warm = HeapMegabytes(game);
        BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(5);
        BattleDataManager::Instance->StartBattle();
        game.Until([] { return !LoadSceneManager::IsLoading() && BattleFieldControl::isGameRunning; }, "the battle");
        BattleFieldControl::ChangeSpeed(true);
        game.Until([] { return !BattleFieldControl::isGameRunning; }, "the battle's end", 300);
        game.Wait(4);
    }
    Report("memory.growth_in_50_battles", HeapMegabytes(game) - warm, "MB");
}

void WeighAnHour(Driver& game) {
    constexpr int warmUps = 2;
    constexpr int tours = 12;
    constexpr int secondsPerScene = 3600 / tours / tour.size();
    game.GetDevice().OpenOffscreenWindow(WindowDensity());
    Report("memory.without_textures", StatusMegabytes(getpid(), "VmRSS"), "MB");
    double warm = 0;
    double mostHeld = 0;
    for (int lap = -warmUps; lap < tours; ++lap) {
        if (lap == 0) warm = HeapMegabytes(game);
        for (const SceneName scene : tour) {
            Wait ignored = LoadWithTextures(game, scene);
            for (int second = 0; second < secondsPerScene; ++second) {
                game.Wait(1);
                RunWithTextures(game, ignored);
            }
            mostHeld = std::max(mostHeld, StatusMegabytes(getpid(), "VmRSS"));
        }
    }
    Report("memory.most_in_a_scene", mostHeld, "MB");
    Report("memory.peak_in_a_load", StatusMegabytes(getpid(), "VmHWM"), "MB");
    Report("memory.growth_in_an_hour", HeapMegabytes(game) - warm, "MB");
}

}  // namespace

void BenchGameLoads() {
    TimeLaunch();
    PlayFromHome(TimeSceneLoads);
    PlayFromHome(TimeSaves);
}

void BenchGameMemory() {
    PlayFromHome(WeighBattles);
    PlayFromHome(WeighAnHour);
}

}  // namespace gw::bench
