#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/time/clock_manager.hpp"
#include "missions/benefits/daily_reward_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the login rewards, and runs the timers of the online gift boxes in every scene.
class DailyRewardDataManager : public Singleton<DailyRewardDataManager> {
public:
    /// The timer of one online gift box. It is not saved: every launch starts at the first step.
    struct OnlRewardData {
        explicit OnlRewardData(Component* host) : clock(host, false) {}

        ClockManager clock;
        int currentTime = 0;   ///< Seconds until it opens.
        int currentValue = 0;  ///< The step.
    };

    /// On each arrival at home: every box names itself through `AddOnlRewardInstance`, and shows its state.
    static inline Event<> OnOnlRewardReady;
    /// With the box's name, every second of its countdown and at 0.
    static inline Event<const std::string&> OnOnlTimeChange;

    /// A download or a reset replaces it whole.
    std::shared_ptr<DailyRewardData> data;

    /// Starts a box's first step, unless it has a timer already.
    static void AddOnlRewardInstance(const std::string& name);
    static const OnlRewardData& OnlReward(const std::string& name) { return Instance->listOnlReward.at(name); }
    /// Starts a box's next step. The last one repeats.
    static void UpCurrentOnlValue(const std::string& name);

protected:
    void OnCreate() override;

private:
    void InitData();
    void RunOnlineReward(const std::string& name);

    std::map<std::string, OnlRewardData> listOnlReward;
};

}  // namespace gw
