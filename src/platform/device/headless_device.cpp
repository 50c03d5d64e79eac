/*
 * Stands in for a real device: events come from a queue, time moves by explicit steps, and clips,
 * opened pages and background reminders are recorded for the caller to inspect. Injected events
 * change the background state at once but wait in the queue until polled. A graphics context is
 * made only when a window or screenshot is asked for.
 */
#include "platform/device/headless_device.hpp"

#include "platform/device/audio_output.hpp"
#include "platform/device/window.hpp"

namespace gw::device {
namespace {

class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::shared_ptr<std::vector<std::string>> clips) : clips(std::move(clips)) {}

    void Start(VoiceId, const std::string& clip, Mixer, bool, float) override { clips->push_back(clip); }

private:
    std::shared_ptr<std::vector<std::string>> clips;
};

}  // namespace

// The list is made before the base class is built, because the base takes the output that writes
// to it. The output and the device then share it.
HeadlessDevice::HeadlessDevice(const DeviceOptions& options)
    : HeadlessDevice(options, std::make_shared<std::vector<std::string>>()) {}

HeadlessDevice::HeadlessDevice(const DeviceOptions& options, std::shared_ptr<std::vector<std::string>> playedClips)
    : Device(options, std::make_unique<RecordingOutput>(playedClips)), playedClips(playedClips) {
    GetFonts().SetPixelDensity(screenshotDensity);
}

std::optional<InputEvent> HeadlessDevice::PollEvent() {
    if (events.empty()) return std::nullopt;
    InputEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

void HeadlessDevice::WaitForEvent(double maxSeconds) {
    if (events.empty()) Advance(maxSeconds);
}

void HeadlessDevice::WaitForNextFrame() {
    Advance(frameSeconds);
}

void HeadlessDevice::Advance(double seconds) {
    now += std::max(0.0, seconds);
    // Due reminders are taken in the foreground too, but recorded only in the background, so they
    // do not turn up later.
    const std::vector<Reminder> due = GetReminders().TakeDue();
    if (inBackground) shownReminders.insert(shownReminders.end(), due.begin(), due.end());
}

void HeadlessDevice::Inject(InputEvent event) {
    if (event.type == InputEvent::Type::Background) inBackground = true;
    if (event.type == InputEvent::Type::Foreground) inBackground = false;
    // Other kinds of event leave the state as it was, so this merely repeats it.
    GetAudio().SetSuspended(inBackground);
    events.push_back(std::move(event));
}

void HeadlessDevice::OpenOffscreenWindow(float density) {
    // A window that is already open keeps its density, whatever is asked for here.
    if (HasWindow()) return;
    GetFonts().SetPixelDensity(density);
    Adopt(Window::OpenOffscreen(screenSize * density));
}

void HeadlessDevice::SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    OpenOffscreenWindow();
    GetRenderer().SaveScreenshot(list, file);
}

bool HeadlessDevice::LaunchBrowser(const std::string& url) {
    openedPages.push_back(url);
    return true;
}

}  // namespace gw::device
