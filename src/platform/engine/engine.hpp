#pragma once

#include <cstdint>

#include "platform/engine/event.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

namespace device {
class Device;
struct InputEvent;
}  // namespace device

/// Runs the scene tree on a device, a fixed step at a time. There is one at a time.
class Engine {
public:
    /// Raised in every frame after input and before any start or update: the moment for services to answer.
    static inline Event<> OnFrameBegin;

    Engine(device::Device& device, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static device::Device& GetDevice();
    /// Ends the run after this frame. Like closing the window, it reports the focus as lost.
    static void Quit();
    /// The reminder whose click brought the game back from the background this time, or 0.
    static int OpeningReminder();

    /// Steps and shows frames at the device's pace until the game quits.
    void Run();
    /// Takes the device's events and, unless the game is in the background, runs one frame. Draws nothing.
    void Step();
    /// What the screen shows now.
    const device::DrawList& Draw();
    /// Arranges and draws what has changed since the last frame, and presents it if it would look different. Returns
    /// whether it did. A screen on which nothing has changed costs neither layout nor drawing.
    bool Show();

    bool IsInBackground() const { return inBackground; }
    bool HasQuit() const { return quit; }

private:
    /// What a frame is drawn from. While all of it stays the same, the frame would be drawn the same.
    struct Sources {
        std::uint64_t revision = 0;
        Affine camera;
        int glyphGeneration = 0;

        bool operator==(const Sources&) const = default;
    };

    void Receive(const device::InputEvent& event);
    void SetBackground(bool background);
    void RunFrame();
    Sources CurrentSources() const;
    /// Draws the tree as it has been arranged, unless the list that it gave last time is still right. Returns whether
    /// it drew.
    bool Collect();

    device::Device& device;
    VisualCollector collector{true};
    device::DrawList drawList;
    /// What `drawList` was drawn from, if it was.
    std::optional<Sources> drawnFrom;
    int openingReminder = 0;
    bool inBackground = false;
    bool quitRequested = false;
    bool quit = false;
    /// Nothing has run since the step's layout: what the loop draws next needs no layout of its own.
    bool arrangedByStep = false;
};

}  // namespace gw
