#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The daily mission's bar on the home screen: the task, its countdown, and the way to its dialog.
class DailyMissionControl : public Singleton<DailyMissionControl> {
public:
    /// Opens the dialog, or says that the day's missions are all done.
    static void OpenMission();

protected:
    void OnCreate() override;

private:
    void SetupMissionDescription();
    void OnMissionChangeTime(int seconds);

    Handle<Button> missionBtn;
};

}  // namespace gw
