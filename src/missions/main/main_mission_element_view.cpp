/*
 * Draws one task's row from its chapter, its order and the saved progress. Show keeps no state of
 * its own and sets the look afresh on each call, so one row can serve chapter after chapter.
 * Clicks are wired by the row's owner through the two button handles.
 */
#include "missions/main/main_mission_element_view.hpp"

#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/task_text.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

void MainMissionElementView::OnCreate() {
    rewardBtn = Find<Button>("rewardBtn");
    activeBtn = Find<Button>("activeBtn");
}

void MainMissionElementView::Show(const MainMissionChapter& chapter, int order, const MainMissionData& progress) {
    const MissionTask task = chapter.missionType[order];
    const int mileStone = chapter.MileStone(order);
    Find<Image>("taskIcon/icon")->SetPicture(TaskIcon(task));
    Find<ChangeTextLanguageControl>("descriptText")->SetText(DescribeTask(task, mileStone));
    Find<Text>("progress/label")->SetText(chapter.ProcessText(order, progress));
    // The casts keep the fraction: 3 of 5 fills 0.6, where whole-number division would give 0.
    Find<Image>("progress/fill")
        ->SetFillAmount(static_cast<float>(progress.currentMainMissionValue[order]) / static_cast<float>(mileStone));

    const bool isClaimed = progress.isGetMainMissionReward[order];
    const bool isDone = chapter.IsDoneMission(order, progress);
    // A finished task needs the button for its claim. An unfinished one gets it only if there is a
    // guide to start.
    activeBtn->SetActive(isDone || MainMissionContent::HasGuide(task));
    activeBtn->SetInteractable(!isClaimed);
    activeBtn->SetPicture(LoadSource::BtnImage(isDone ? LoadSource::ButtonSkin::Gold : LoadSource::ButtonSkin::Green));
    // Claimed is tested first, because a claimed task still has its full value and would otherwise
    // read as a reward to collect.
    const char* label = isClaimed ? "received" : isDone ? "reward" : "active";
    activeBtn->Find<ChangeTextLanguageControl>("label")->SetText({"UI", label});
    Find("rewardEff")->SetActive(!isClaimed);
    Find<Image>("chest")->SetPicture(isClaimed ? "ui/icon/chest_open" : "ui/icon/chest");
}

}  // namespace gw
