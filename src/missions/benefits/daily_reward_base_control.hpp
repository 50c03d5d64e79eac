#pragma once

#include <span>
#include <string>
#include <vector>

#include "economy/cards/reward_card.hpp"
#include "missions/benefits/daily_reward_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// A login calendar of the benefits panel. Every box holds the same package. The current box can be taken once, and
/// again for an ad; an earlier one that was never opened can be taken for an ad, or given up.
class DailyRewardBaseControl : public Component {
public:
    /// The package, with the Benefit Center's present bonus on its diamonds.
    RewardCards GetRewardData() const;

protected:
    struct Calendar {
        /// "daily" or "weekly": the start of its ids and of its words.
        std::string name;
        int tabOnBenefitPanel = 0;
        int packageId = 0;
        /// The box of this day or week; -1 before the first.
        int currentRewardOrder = 0;
    };

    virtual Calendar GetCalendar() const = 0;
    /// The saved status of each box.
    virtual std::span<RewardStatus> Statuses() const = 0;
    /// `times` is 1 or 2.
    virtual void TrackTake(int times) const = 0;

    void OnCreate() override;
    void OnStart() override;

private:
    void AddBox(int order);
    void OnShowTab(int tab);
    void UpdateRewardStatus(int order);
    void UpdateVideoRewardBtn();
    void ShowTick(int order);

    void OnClickBox(int order);
    void OnClickMissedRewardBox(int order);
    /// Opens the claim once an ad has paid.
    void OfferForAd(int order, bool isTheFirstReceive);
    void ShowNormalReward(int order, bool isTheFirstReceive);
    void OnClickGetReward(int order, bool isTheFirstReceive);
    void GiveUp(int order);

    std::string NoteName(std::string_view part) const;

    Calendar calendar;
    Handle<Object> page;
    std::vector<Handle<Button>> tickBoxBtn;
    Handle<Button> getMoreRewardBtn;
};

/// Seven boxes, one for each day of the account's week.
class DailyRewardControl : public Singleton<DailyRewardControl, DailyRewardBaseControl> {
protected:
    Calendar GetCalendar() const override;
    std::span<RewardStatus> Statuses() const override;
    void TrackTake(int times) const override;
};

/// Four boxes, one for each week from the account's second on.
class WeeklyRewardControl : public Singleton<WeeklyRewardControl, DailyRewardBaseControl> {
protected:
    Calendar GetCalendar() const override;
    std::span<RewardStatus> Statuses() const override;
    void TrackTake(int times) const override;
};

}  // namespace gw
