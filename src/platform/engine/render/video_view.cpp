/*
 * Opens a video together with its optional sound, moves the picture on at each update and draws
 * its current texture over the placement's rectangle.
 */
#include "platform/engine/render/video_view.hpp"

#include <fmt/format.h>

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {

float VideoView::Play(std::string_view path, bool loop) {
    // The old sound must end here: a new path without one leaves `voice` untouched, and the old
    // would play on.
    Stop();
    device::Device& device = Engine::GetDevice();
    video = std::make_unique<device::Video>(device.GetRenderer(), device.AssetsFolder() / fmt::format("{}.ogv", path),
                                            loop);
    if (const std::string sound = fmt::format("{}.ogg", path); device.GetAudio().HasClip(sound)) {
        voice = device.GetAudio().Play(sound, device::Mixer::Video, {.loop = loop});
    }
    return video->Length();
}

void VideoView::Stop() {
    // Only a video that was there changes the look, so a repeated Stop notes nothing.
    if (video) GetObject()->NoteChange();
    video.reset();
    Engine::GetDevice().GetAudio().Stop(voice);
}

void VideoView::OnUpdate() {
    if (!video) return;
    // Each step may bring a new picture, which the frame must show.
    video->Advance(Time::step);
    GetObject()->NoteChange();
}

void VideoView::Draw(device::DrawList& list, const Placement& placement) {
    if (video) placement.AddQuad(list, placement.rect, video->Texture(), {{0, 0}, video->Size()}, GetColor());
}

}  // namespace gw
