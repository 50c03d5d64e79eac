// What a frame costs in each of the game's busiest moments.

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "bench/bench.hpp"
#include "bench/timed_game.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "social/chat/chat_manager.hpp"

namespace gw::bench {
namespace {

constexpr Vec2 middle = screenSize * 0.5f;

/// Zooms out as far as the map allows, and flings it round a square.
void PanAround(Driver& game, FrameMeter& meter, int flingsPerSide, int laps) {
    // The zoom goes through the driver, while the meter is first used by the drags below.
    game.Zoom(middle, 0.1f);
    for (int side = 0; side < 4 * laps; ++side) {
        // The pull turns a quarter circle with each side, through 0, 90, 180 and 270 degrees, so
        // the pulls of one lap add up to nothing. The city's 2 flings a side over 8 laps make 64
        // flings, the world map's 5 over 3 laps make 60.
        const Vec2 pull = Direction(90.0f * side) * 500.0f;
        for (int fling = 0; fling < flingsPerSide; ++fling) {
            meter.Drag(middle, middle + pull, 15);
            meter.Run(30);
        }
    }
}

void TimeCity(Driver& game) {
    FrameMeter meter(game);
    PanAround(game, meter, 2, 8);
    meter.Print("city");
}

void TimeBattle(Driver& game) {
    StartLargestBattle(game);
    game.Tap("speedUpGameplayBtn");
    FrameMeter meter(game);
    std::size_t mostZombies = 0;
    // The battle's own end stops the measuring, so the number of frames depends on how the fight
    // goes.
    while (BattleFieldControl::isGameRunning) {
        meter.Run();
        // Sampled as the battle goes, since the size of the list at the end would not tell its
        // peak.
        mostZombies = std::max(mostZombies, ZombieBattleFieldManager::Instance->listZombies.size());
    }
    meter.Print("battle");
    Report("battle.most_zombies", static_cast<double>(mostZombies), "zombies");
    Report("battle.zombies_left", ZombieBattleFieldManager::Instance->zombieAmount, "zombies");
}

/// The home scene left alone: what a step and a draw list cost on their own, on average, as the city moves.
void TimeHomeAtRest(Driver& game) {
    constexpr int frames = 20 * Time::framesPerSecond;
    double stepMs = 0;
    double drawMs = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // These readings count this thread's time on a core, so sleeping until the next frame adds
        // nothing. Settling the online side comes after the frame's last reading and is left out
        // as well.
        const double start = ThreadMilliseconds();
        game.GetEngine().Step();
        const double stepped = ThreadMilliseconds();
        game.GetEngine().Draw();
        drawMs += ThreadMilliseconds() - stepped;
        stepMs += stepped - start;
        Online().Settle();
        game.GetDevice().WaitForNextFrame();
    }
    Report("home_rest.step", stepMs / frames, "ms");
    Report("home_rest.draw", drawMs / frames, "ms");
}

void TimeWorldMap(Driver& game) {
    LoadSceneManager::LoadScene(SceneName::WorldMap);
    game.UntilScene("WorldMap");
    FrameMeter meter(game);
    PanAround(game, meter, 5, 3);
    meter.Print("world_map");
}

void TimeChatFlood(Driver& game) {
    constexpr int linesPerSecond = 100;
    constexpr int senderCount = 40;
    game.Tap("openChatBtn");
    game.UntilVisible("chatBox");
    int frame = 0;
    int sent = 0;
    // Inside the frame, where the chat client delivers them.
    Engine::OnFrameBegin.Subscribe(ChatManager::Instance.Get(), [&] {
        // The target is worked out anew from the frame count, so what rounding drops in one frame
        // is made up in a later one. With a whole rate of 60, the first three frames send 1, 2 and
        // 2 lines.
        for (++frame; sent < frame * linesPerSecond / Time::framesPerSecond; ++sent) {
            const std::string sender = fmt::format("Player{}", sent % senderCount);
            const std::string text = fmt::format("Wave {} is at the east wall, and who has a tank to spare?", sent);
            ChatManager::OnGetMessages.Raise("World Channel", {{sender, sender, ChatMessType::Text, 0, text}});
        }
    });
    FrameMeter meter(game);
    meter.Run(30 * Time::framesPerSecond);
    // The handler holds references to the local counters, so it must be gone before this function
    // returns.
    Engine::OnFrameBegin.Unsubscribe(ChatManager::Instance.Get());
    meter.Print("chat_flood");
}

void TimeHunt(Driver& game) {
    game.Tap("huntZombieBtn");
    game.UntilScene("ZombieHunt");
    game.Tap("randomCompetitorBtn");
    game.UntilVisible("betPanel");
    game.Wait(2.1f);
    game.Tap("bet0/betBtn");
    game.UntilVisible("aimBtn");
    // Read once, so that every drag starts from the same point even if the button moves.
    const Vec2 aim = game.TryFind("aimBtn")->ScreenPosition();
    FrameMeter meter(game);
    for (int shot = 0; ZombieHuntSceneControl::Instance->IsHunting(); ++shot) {
        // Steps of 70 degrees give 36 different directions before the first one comes round again.
        meter.Drag(aim, aim + Direction(70.0f * shot) * 120.0f, 40);
        meter.Run(40);
    }
    meter.Print("hunt");
}

}  // namespace

void BenchGameFrames() {
    for (const auto scene : {TimeHomeAtRest, TimeCity, TimeBattle, TimeWorldMap, TimeChatFlood, TimeHunt})
        PlayFromHome(scene);
}

}  // namespace gw::bench
