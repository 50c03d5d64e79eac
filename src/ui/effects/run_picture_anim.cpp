/*
 * Loops over a list of frames at a set rate, and can hide the picture for a pause between passes.
 */
#include "ui/effects/run_picture_anim.hpp"

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

void RunPictureAnim::Configure(const Attributes& attributes) {
    if (std::string name; attributes.Read("animation", name)) listSprite = LoadFrames(name);
    // With no frames and no pause, the loop in `RunAnim` would never reach a `co_await` and would
    // spin forever.
    if (listSprite.empty()) attributes.Reject("animation");
    if (attributes.Read("fps", fps) && fps <= 0) attributes.Reject("fps");
    attributes.Read("pause", timeEachAnim);
}

Task RunPictureAnim::RunAnim() {
    auto* target = Find<PictureVisual>("");
    for (;;) {
        target->SetEnabled(true);
        for (const Picture frame : listSprite) {
            target->SetPicture(frame);
            co_await RealSeconds(1 / fps);
        }
        if (timeEachAnim <= 0) continue;
        target->SetEnabled(false);
        co_await RealSeconds(timeEachAnim);
    }
}

}  // namespace gw
