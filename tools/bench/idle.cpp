// What the game costs the machine while the player only looks: the real loop in a real window, on the display that
// DISPLAY names, for a while in each of a few screens at rest.

#include <cstdlib>
#include <ranges>

#include <fmt/format.h>

#include "backend/login/login_display_manager.hpp"
#include "bench/bench.hpp"
#include "bench/timed_game.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/player_record.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "platform/engine/time/time.hpp"
#include "support/temp_folder.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw::bench {
namespace {

constexpr double measuredSeconds = 30;
/// For fades, dialogs, a title's sparkles and first frames to end before the measuring starts. Counted in steps, as
/// they are: a loaded machine draws fewer frames a second, and each frame here takes one step.
constexpr int settleSteps = 5 * Time::framesPerSecond;
constexpr double reachSeconds = 60;

/// The real game in a window, signed in as the late player.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& dataFolder)
        : startTime(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())),
          device(device::MakeDesktopDevice({.assetsFolder = device::FindAssetsFolder(), .dataFolder = dataFolder})),
          game(*device, {.startTime = startTime, .quickAndUnsafe = true}, 1) {
        StartAsGuest(LatePlayer, startTime);
    }

    /// Plays frames as the loop does until a condition holds, and then for a little longer.
    void Until(const std::function<bool()>& condition, std::string_view what) {
        const double deadline = device->Seconds() + reachSeconds;
        while (!condition()) {
            if (device->Seconds() > deadline) throw std::runtime_error(fmt::format("{} never came", what));
            Frame();
        }
        for (const std::int64_t end = Time::frame + settleSteps; Time::frame < end;) Frame();
    }

    void UntilScene(std::string_view name) {
        Until([name] { return SceneTree::CurrentName() == name && !LoadSceneManager::IsLoading(); }, name);
    }

    /// Leaves the game to its own loop for a while, and prints the share of a core that it took.
    void Measure(std::string_view scene) {
        const double end = device->Seconds() + measuredSeconds;
        Engine::OnFrameBegin.Subscribe(SceneTree::Root(), [this, end] {
            if (device->Seconds() >= end) Engine::Quit();
        });
        const int shownBefore = device->GetRenderer().PresentCount();
        const double threadStart = ThreadMilliseconds();
        const double processStart = ProcessMilliseconds();
        const double start = device->Seconds();
        game.GetEngine().Run();
        const double passed = (device->Seconds() - start) * 1e3;
        Report(fmt::format("idle.{}.game_thread", scene), 100 * (ThreadMilliseconds() - threadStart) / passed, "%");
        Report(fmt::format("idle.{}.process", scene), 100 * (ProcessMilliseconds() - processStart) / passed, "%");
        const int shown = device->GetRenderer().PresentCount() - shownBefore;
        Report(fmt::format("idle.{}.frames_shown", scene), shown * 1e3 / passed, "a second");
        // What the driver is handed for the frame after, drawn as the last one was.
        const device::DrawList& list = game.GetEngine().Draw();
        Report(fmt::format("idle.{}.quads", scene), static_cast<double>(list.QuadCount()), "quads");
        Report(fmt::format("idle.{}.draw_calls", scene), list.DrawCalls(), "calls");
    }

private:
    void Frame() {
        Engine& engine = game.GetEngine();
        engine.Step();
        device->GetRenderer().Present(engine.Draw());
        device->WaitForNextFrame();
    }

    std::chrono::sys_seconds startTime;
    std::unique_ptr<device::Device> device;
    Game game;
};

/// GOLDWALL_IDLE_SCENES may name the scenes to measure, as in "paused_battle,login"; all of them without it.
bool IsWantedScene(std::string_view scene) {
    const char* wanted = std::getenv("GOLDWALL_IDLE_SCENES");
    if (wanted == nullptr) return true;
    for (const auto name : std::views::split(std::string_view(wanted), ',')) {
        if (std::string_view(name.begin(), name.end()) == scene) return true;
    }
    return false;
}

void InScene(std::string_view scene, const std::function<void(WindowedGame&)>& reach) {
    if (!IsWantedScene(scene)) return;
    const TempFolder folder;
    Apart([&] {
        WindowedGame game(folder.Path());
        game.UntilScene("MainMenu");
        reach(game);
        game.Measure(scene);
    });
}

void PauseBattle(WindowedGame& game) {
    BeginLargestBattle();
    game.Until(IsBattleRunning, "the battle");
    SceneTree::Root()->Find<Button>("pauseBtn")->Click();
    game.Until([] { return Dialog::IsOpenDialog(); }, "the exit dialog");
}

void OpenLogin(WindowedGame& game) {
    LoginDisplayManager::LeaveAccount();
    game.Until(
        [] { return SceneTree::CurrentName() == "LoginScene" && SceneTree::Root()->Find("loginPanel")->IsActive(); },
        "the login panel");
}

void OpenWorldMap(WindowedGame& game) {
    LoadSceneManager::LoadScene(SceneName::WorldMap);
    game.UntilScene("WorldMap");
}

}  // namespace

void BenchIdle() {
    if (!std::getenv("DISPLAY")) throw std::runtime_error("the idle group needs a display, such as xvfb-run's");
    InScene("home", [](WindowedGame&) {});
    InScene("paused_battle", PauseBattle);
    InScene("login", OpenLogin);
    InScene("world_map", OpenWorldMap);
}

}  // namespace gw::bench
