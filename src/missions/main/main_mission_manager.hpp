#pragma once

#include <memory>
#include <vector>

#include "missions/main/main_mission_chapter.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class MainMissionElementView;

/// The current chapter: its list in the benefits panel, its bar on the HUD, and the rewards that lead to the next.
class MainMissionManager : public Singleton<MainMissionManager> {
public:
    /// Writes the current chapter's number and name into `chapterText` and `chapterTitleText` below an object.
    static void SetupTitleChapter(Object* heading);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitNote();
    void StartChapter();
    void Refresh();
    void ShowTask(int order);

    void OnClickActiveBtn(int order);
    void ShowTaskReward(int order, Action onSetup = {}) const;
    void ClaimTaskReward(int order);
    void CompleteIfAllClaimed();
    void GiveChapterReward();
    void MoveToNextChapter();

    void UpdateQuickMission();
    void OnClickQuickMission();

    /// The finger that brings a new player back to the bar throughout the first chapter.
    void ActionOnDoMission();
    void ShowPointer();
    /// One finger at a time: the bar's finger and the home screen's hints make way for a guide.
    void OnGuiding(bool isOn);

    /// The record as it was on arrival: one that replaces it meanwhile belongs to the next visit.
    std::shared_ptr<MainMissionData> data;
    /// Null after the last one.
    const MainMissionChapter* chapter = nullptr;
    std::vector<Handle<MainMissionElementView>> missionElement;
    TaskHandle repeatPointerCorou;
};

}  // namespace gw
