#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class RewardsView;

/// The daily mission in full: its task, progress and reward, and the buttons that start, finish and claim it.
class ProgressDailyMissionDialog : public Singleton<ProgressDailyMissionDialog, DialogBase> {
public:
    void SetupDialog();

protected:
    void OnCreate() override;

private:
    void Refresh();
    void ShowMission();
    void ShowButtons();
    void ShowEvent();
    void OnClickGoBtn();
    void OnClickAdsBtn();
    void OnClickClaimBtn(int xReward);

    Handle<RewardsView> rewardsView;
};

}  // namespace gw
