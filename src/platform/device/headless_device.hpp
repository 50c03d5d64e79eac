#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.hpp"

namespace gw::device {

/// A device with no window, no loudspeaker and a clock that moves only when told, for tests and tools.
class HeadlessDevice final : public Device {
public:
    /// Throws `Error` without an asset folder, or if the data folder is in use.
    explicit HeadlessDevice(const DeviceOptions& options);

    std::optional<InputEvent> PollEvent() override;
    /// Moves the clock on by `maxSeconds`, unless an event is waiting.
    void WaitForEvent(double maxSeconds) override;
    /// Moves the clock on by a sixtieth of a second.
    void WaitForNextFrame() override;
    double Seconds() const override { return now; }
    void SetTextInput(bool on) override { textInput = on; }

    void Advance(double seconds);
    /// Queues an event. `Background` and `Foreground` take effect on sound and reminders at once.
    void Inject(InputEvent event);
    /// What screenshots are taken at: real pixels to a screen unit.
    static constexpr float screenshotDensity = 0.5f;

    /// Gives the renderer a graphics context, unless it has one, which shows the game at that density.
    void OpenOffscreenWindow(float density = screenshotDensity);
    /// Draws a frame into a PNG file of the window's size, 621 x 1104 at `screenshotDensity`. Throws if that fails.
    void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

    bool IsTextInputOn() const { return textInput; }
    const std::vector<std::string>& OpenedPages() const { return openedPages; }
    /// Every clip started so far, as its path in the asset folder.
    const std::vector<std::string>& PlayedClips() const { return *playedClips; }
    void ForgetPlayedClips() { std::vector<std::string>().swap(*playedClips); }
    /// Those that fell due in the background.
    const std::vector<Reminder>& ShownReminders() const { return shownReminders; }

private:
    HeadlessDevice(const DeviceOptions& options, std::shared_ptr<std::vector<std::string>> playedClips);

    bool LaunchBrowser(const std::string& url) override;

    double now = 0;
    bool textInput = false;
    bool inBackground = false;
    std::deque<InputEvent> events;
    std::vector<std::string> openedPages;
    std::shared_ptr<std::vector<std::string>> playedClips;
    std::vector<Reminder> shownReminders;
};

}  // namespace gw::device
