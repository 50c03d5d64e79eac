/*
 * Keeps a bar on the home screen in step with the daily mission that MissionDataManager holds.
 * Creation wires the button and subscribes to the events; apart from the time event, they lead to
 * a full redraw from the hub's current state, so nothing is remembered here between them. The time
 * event rewrites the countdown alone.
 */
#include "missions/daily/daily_mission_control.hpp"

#include "core/language/text_run_hozirontal.hpp"
#include "core/toolbox/master.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/task_text.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

constexpr Vec2 highlightMargin{24, 24};

}  // namespace

void DailyMissionControl::OpenMission() {
    if (MissionDataManager::IsDoneAllDailyMission()) return NoticeText::ShowFlashText("events", "full daily mission");
    Dialog::OpenDailyMissionDialog();
}

void DailyMissionControl::OnCreate() {
    missionBtn = Find<Button>("dailyMissionBtn");
    missionBtn->SetOnClick(this, OpenMission);

    constexpr auto refresh = &DailyMissionControl::SetupMissionDescription;
    // The hub has subscribed long before, so it has its mission by the time that this hears of the arrival.
    MainMenuControl::OnInitScene.Subscribe(this, refresh);
    MissionDataManager::OnStartDailyMission.Subscribe(this, refresh);
    MissionDataManager::OnDailyMissionDone.Subscribe(this, refresh);
    MissionDataManager::OnAllDailyMissionCompleted.Subscribe(this, refresh);
    // The event brings the seconds itself, so a tick touches one text and leaves the task line and
    // the highlight alone.
    MissionDataManager::OnDailyMissionChangeTime.Subscribe(this, &DailyMissionControl::OnMissionChangeTime);
}

void DailyMissionControl::SetupMissionDescription() {
    const MissionDataManager& hub = *MissionDataManager::Instance;
    const bool isAllDone = MissionDataManager::IsDoneAllDailyMission();
    Find<TextRunHozirontal>("dailyMissionText")
        ->SetTextRun(isAllDone
                         ? TextData{"events", "full daily mission"}
                         : DescribeTask(hub.dailyData->currentDailyMissionType, hub.currentDailyMissionMileStones));
    // One flag drives both, so the countdown and the tick are not shown together.
    Find("timeText")->SetActive(!isAllDone);
    Find("allDoneTick")->SetActive(isAllDone);
    // Filled by hand, or the text would keep its old content until the next time event.
    OnMissionChangeTime(hub.dailyData->timeDailyMissionRemaining);

    // Both outcomes touch the highlight: a bar lit by a finished mission goes dark once the next
    // one is under way.
    if (!hub.isDailyMissionDone) return NoticeEffectManager::SetOffHighlight(missionBtn->GetObject());
    NoticeEffectManager::SetHighlight(missionBtn->GetObject(), highlightMargin);
}

void DailyMissionControl::OnMissionChangeTime(int seconds) {
    Find<Text>("timeText")->SetText(Master::ConvertSecond(seconds));
}

}  // namespace gw
