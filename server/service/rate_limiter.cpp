/*
 * Limits rates by letting a used amount drain with time, with one `Allowance` per key in
 * `RateLimiter`.
 */
#include "server/service/rate_limiter.hpp"

#include <algorithm>

namespace gw::server {

// With a burst of 3 and 0.5 per second, three calls pass at once and a fourth two seconds later.
bool Allowance::Take(Rate rate, Time now) {
    used = Used(rate, now);
    usedAt = now;
    if (used + 1 > rate.burst) return false;
    used += 1;
    return true;
}

double Allowance::Used(Rate rate, Time now) const {
    // A clock set back counts as no time passed.
    const double seconds = std::max(0.0, std::chrono::duration<double>(now - usedAt).count());
    return std::max(0.0, used - seconds * rate.perSecond);
}

bool RateLimiter::Take(const std::string& key, Time now) {
    if (allowances.size() > sweepSize) {
        // A fully drained entry equals a new one, so erasing it loses nothing.
        std::erase_if(allowances, [&](const auto& entry) { return entry.second.Used(rate, now) == 0; });
        // If 100 keys remain, the next sweep waits until there are more than 200.
        sweepSize = 2 * allowances.size();
    }
    return allowances[key].Take(rate, now);
}

}  // namespace gw::server
