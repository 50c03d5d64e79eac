#pragma once

#include <cstdint>

namespace gw {

/// Real time runs on under a pause; game time is scaled by `Time::scale`.
enum class Clock { Game, Real };

/// Time as frames count it. It stands still while the game is in the background.
struct Time {
    static constexpr int framesPerSecond = 60;
    static constexpr float step = 1.0f / framesPerSecond;

    /// The speed of game time: 0 stops it.
    static inline float scale = 1;
    /// The number of the current frame.
    static inline std::int64_t frame = 0;

    /// The seconds that this frame adds to a clock.
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? step * scale : step; }
    /// The real seconds of all frames so far.
    static double RealSeconds() { return static_cast<double>(frame) / framesPerSecond; }
};

/// Counts a duration off in frames, so that rounding never adds one: a second is exactly 60.
class FrameTimer {
public:
    FrameTimer() = default;
    FrameTimer(float seconds, Clock clock) : length(double{seconds} * Time::framesPerSecond), clock(clock) {}

    /// Counts the current frame. False while its clock stands still.
    bool Advance() {
        const float frames = clock == Clock::Game ? Time::scale : 1;
        elapsed += frames;
        return frames > 0;
    }
    bool IsDone() const { return elapsed >= DoneAt(); }
    /// The count of frames, weighed by the game's speed on its clock, at which it is done.
    double DoneAt() const { return length - 0.001; }
    /// Whether it has not counted a frame yet.
    bool IsFresh() const { return elapsed == 0; }
    bool IsOnRealClock() const { return clock == Clock::Real; }
    /// Whether it stands still while game time does.
    bool IsOnGameClock() const { return clock == Clock::Game; }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : static_cast<float>(elapsed / length); }

private:
    double length = 0;
    double elapsed = 0;
    Clock clock = Clock::Real;
};

}  // namespace gw
