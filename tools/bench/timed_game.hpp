#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "driver/driver.hpp"

namespace gw::bench {

/// A player late in the game: every factory and building, 12 soldiers and 5 tanks, and money for anything.
void LatePlayer(LocalData& record);

/// Runs a body in a process of its own, as each run of the game needs. Throws if it fails.
void Apart(const std::function<void()>& body);

/// Plays as the late player, from the home scene.
void PlayFromHome(const std::function<void(Driver&)>& body);

/// Starts loading the round with the most zombies.
void BeginLargestBattle();
/// Whether a round has been loaded and goes on.
bool IsBattleRunning();
/// Starts the round with the most zombies, and returns once it runs.
void StartLargestBattle(Driver& game);

/// Runs frames and keeps what each cost the game's thread, from the input to the finished draw list.
class FrameMeter {
public:
    explicit FrameMeter(Driver& game) : game(game) {}

    void Run(int frames = 1);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Print(std::string_view name) const;

private:
    Driver& game;
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
};

}  // namespace gw::bench
