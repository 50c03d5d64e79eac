#pragma once

#include <optional>

#include "core/number/number.hpp"
#include "core/save/owed_reward.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Pays the two rewards for coming back: gold for the time away from home, and cards for answering a reminder.
class NormalRewardControl : public Singleton<NormalRewardControl> {
public:
    /// The gold for so many seconds away.
    static Number GetOffRewardValues(int seconds);

    /// Offers the gold that was earned before this arrival, if there is any.
    void ShowOfflineReward();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    /// The gold of one absence. It is owed from the moment it is counted, since the next save forgets the absence.
    struct OfflineReward {
        int seconds = 0;
        Number gold;
        OwedReward owed;
    };

    static std::optional<OfflineReward> CountTimeAway();
    void SetupOffRewardDialog(const OfflineReward& reward);
    static void PayX10(const OfflineReward& reward);
    void OnCloseOffRewardDialog(const OfflineReward& reward);
    void SetupNotiReward();

    std::optional<OfflineReward> arrivalReward;
    bool isFirstTimeOpenOfflineReward = true;
};

}  // namespace gw
