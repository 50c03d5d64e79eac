#pragma once

namespace gw {

/// One step of an online gift box.
struct OnlineRewardStats {
    int exp = 0;
    int goldCoeff = 0;  ///< Times the mine coefficient.
    int time = 0;       ///< Seconds to wait.

    static void Fields(auto& field) {
        field("exp", &OnlineRewardStats::exp);
        field("goldCoeff", &OnlineRewardStats::goldCoeff);
        field("time", &OnlineRewardStats::time);
    }
};

}  // namespace gw
