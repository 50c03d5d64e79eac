#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.hpp"
#include "platform/device/headless_device.hpp"
#include "server/service/rate_limiter.hpp"

namespace gw {

/// Something that was asked of the driver and that a player could not have done or seen.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LocalData;

struct DriverOptions {
    std::filesystem::path dataFolder;
    /// By default the game's own.
    std::filesystem::path assetsFolder;
    std::string serverUrl;
    std::uint64_t seed = 1;
    /// The embedded server's time at the start: by default a Wednesday noon.
    std::chrono::sys_seconds startTime =
        std::chrono::sys_days{std::chrono::year{2027} / 1 / 6} + std::chrono::hours(12);
    /// If set, the game starts signed in as a guest whose record is a new player's with these changes.
    std::function<void(LocalData&)> editRecord;
};

/// Plays the real game without a window, on a virtual clock, through the input that a player has.
///
/// An id is a layout's `id`; "row/buyBtn" is one id below another, and "row#2" the third visible match. Where several
/// are visible, the first one that a tap would reach is meant. Every failure throws DriveError.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    /// Closes the window, as a player would.
    ~Driver();

    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// Runs until a condition holds; `what` names it in the failure.
    void Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 30);
    void UntilVisible(std::string_view id, float limitSeconds = 30);
    void UntilGone(std::string_view id, float limitSeconds = 30);
    /// Runs until a scene has been loaded and its loading panel has gone.
    void UntilScene(std::string_view name, float limitSeconds = 30);

    /// Taps an object once it can be reached, first scrolling its list or panning the map to it if need be.
    void Tap(std::string_view id);
    void Tap(Object* object);
    void Tap(Vec2 point);
    /// Holds still before letting go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    void Zoom(Vec2 point, float factor);
    /// Types into the input field that has the keyboard. A line break is Enter, and a backspace character erases.
    void Type(std::string_view text);
    void Back();
    /// Takes a new player through the intro by the shortest way, choosing Europe.
    void PassIntro();
    /// Minimises the window for a while.
    void Away(double seconds);
    /// Queues one event and runs a frame.
    void Send(device::InputEvent event);

    /// The visible object with an id, or null.
    Object* TryFind(std::string_view id) const;
    bool IsVisible(std::string_view id) const { return TryFind(id) != nullptr; }
    /// Whether a tap on it would reach it right now.
    bool CanTap(std::string_view id) const;
    /// The visible texts on and below an object, with spaces between them.
    std::string TextOf(std::string_view id) const;
    /// A line for every visible text and tappable object: its id, place and text.
    std::string List() const;
    void Screenshot(const std::filesystem::path& file);

    /// The embedded server's time.
    std::chrono::sys_seconds Now() const;
    device::HeadlessDevice& GetDevice() { return device; }
    Engine& GetEngine() { return game.GetEngine(); }

private:
    void TapWhenReachable(const std::function<Object*()>& find, std::string_view what);
    /// One drag that brings an object toward the middle of its list or of the screen. False if none would help.
    bool DragToward(Object* object);
    /// A round trip to a shared server, so that what other players have done has arrived, at the pace that it allows.
    void CatchUp();

    std::chrono::sys_seconds startTime;
    device::HeadlessDevice device;
    Game game;
    /// The catch-ups' share of the requests that the server allows the connection.
    server::Allowance catchUps;
};

}  // namespace gw
