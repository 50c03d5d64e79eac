#pragma once

#include "core/save/owed_reward.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class Button;
class Image;

/// The snowflake wheel: each spin adds points to a bar, whose five milestones pay cards.
class NoelWheelEventDisplay : public Singleton<NoelWheelEventDisplay, FullSizePanel> {
public:
    void OpenPanel(bool anim = true) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    int StartOrder() const override;

private:
    Button* Milestone(int milestone) const;
    void UpdateSnowFlakeText();
    void OnNoelWheelTime(int seconds);
    /// Moves the bar to the record's points.
    void UpdatePoints();
    void UpdateBadges();

    void OnClickSpinBtn();
    Task RotateMachine(int segment, OwedReward points);
    Task ShowPoint(int points);
    void OnClickMileStone(int milestone);
    void Claim(int milestone);

    Handle<Image> progressBar;
    Handle<Object> spinRewardTrans;
    Handle<Button> spinBtn;
    TaskHandle rotateCorou;
    TaskHandle pointsShown;
};

}  // namespace gw
