#pragma once

#include "missions/main/main_mission_chapter.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The row of one task. Layout: `missions/task_row`.
class MainMissionElementView : public Component {
public:
    /// Shows what the task pays.
    Handle<Button> rewardBtn;
    /// Go, then Reward, then Received.
    Handle<Button> activeBtn;

    void Show(const MainMissionChapter& chapter, int order, const MainMissionData& progress);

protected:
    void OnCreate() override;
};

}  // namespace gw
