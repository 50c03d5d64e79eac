#pragma once

#include <memory>
#include <string_view>

#include "platform/device/audio.hpp"
#include "platform/device/video.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

/// Plays a video over its rectangle, in real time, and catches the pointer there. Tag: `video`.
class VideoView : public Visual {
public:
    /// Plays assets/`path`.ogv, and the .ogg beside it if there is one. Returns its length in seconds.
    float Play(std::string_view path, bool loop);
    void Stop();

    void Draw(device::DrawList& list, const Placement& placement) override;
    std::optional<Rect> DrawnBounds(const Rect& rect) const override { return rect; }
    bool HitTest(Vec2 point, const Rect& rect) const override { return video && rect.Contains(point); }

protected:
    void OnUpdate() override;
    void OnDestroy() override { Stop(); }

private:
    std::unique_ptr<device::Video> video;
    device::VoiceId voice = 0;
};

}  // namespace gw
