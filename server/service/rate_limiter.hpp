#pragma once

#include <string>
#include <unordered_map>

#include "server/storage/calendar.hpp"

namespace gw::server {

/// Up to `burst` at once, and `perSecond` from then on.
struct Rate {
    double burst;
    double perSecond;
};

/// How much of a rate one party has used.
class Allowance {
public:
    /// False, and nothing is used, when the rate has no room for one more.
    bool Take(Rate rate, Time now);

    /// Uses an amount even if there is no room, which delays the next `Take`.
    void Charge(double amount) { used += amount; }

    double Used(Rate rate, Time now) const;

private:
    double used = 0;
    Time usedAt;
};

/// One allowance for each key. Keys that have been quiet long enough are forgotten.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate) : rate(rate) {}

    bool Take(const std::string& key, Time now);

private:
    Rate rate;
    std::unordered_map<std::string, Allowance> allowances;
    std::size_t sweepSize = 0;
};

}  // namespace gw::server
