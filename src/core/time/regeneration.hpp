#pragma once

#include <algorithm>

namespace gw {

/// Lets `seconds` pass for a stock that gains a unit whenever `countdown` runs out, which then restarts at `period`.
/// Returns the units gained, at most `room`. Time left over once the stock is full is dropped.
constexpr int Regenerate(int& countdown, int period, int room, int seconds) {
    int gained = 0;
    seconds = std::max(seconds, 0);
    for (; gained < room; ++gained) {
        if (seconds < countdown) {
            countdown -= seconds;
            break;
        }
        seconds -= std::max(countdown, 0);
        countdown = period;
    }
    return gained;
}

}  // namespace gw
