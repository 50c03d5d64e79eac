#pragma once

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Plays frames on the image or sprite beside it whenever that is shown, in real time. A layout adds it with
/// `animation="atlas/frames"`.
class RunPictureAnim : public Component {
protected:
    /// Also reads `fps`, and `pause`: the seconds that the picture vanishes for between passes.
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { StartTask(RunAnim()); }
    void OnDisable() override { StopAllTasks(); }

private:
    Task RunAnim();

    Frames listSprite;
    float fps = 12;
    float timeEachAnim = 0;
};

}  // namespace gw
