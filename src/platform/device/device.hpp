#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/audio.hpp"
#include "platform/device/error.hpp"
#include "platform/device/files.hpp"
#include "platform/device/fonts.hpp"
#include "platform/device/input_event.hpp"
#include "platform/device/preferences.hpp"
#include "platform/device/reminders.hpp"
#include "platform/device/renderer.hpp"

namespace gw::device {

inline constexpr double frameSeconds = 1.0 / 60;

struct DeviceOptions {
    std::filesystem::path assetsFolder;
    /// Made if it is missing, and locked against other copies of the game.
    std::filesystem::path dataFolder;
    std::string title = "Goldwall";
};

/// The machine that the game runs on: a desktop window, or a `HeadlessDevice`.
class Device {
public:
    virtual ~Device();

    /// The next event, oldest first; nothing when there are no more for now.
    virtual std::optional<InputEvent> PollEvent() = 0;
    /// For the background: sleeps, showing reminders as they fall due, until there is an event or the time is up.
    virtual void WaitForEvent(double maxSeconds) = 0;
    /// Sleeps until the next of 60 frames a second is due. Time that was lost is not made up for.
    virtual void WaitForNextFrame() = 0;
    /// Seconds since the device was made. Never goes back, and counts the time that the machine was suspended.
    virtual double Seconds() const = 0;

    /// Text and key events come only while this is on.
    virtual void SetTextInput(bool on) = 0;
    /// Opens an http or https address in the player's browser. False for any other, or if that fails.
    bool OpenPage(const std::string& url);

    const std::filesystem::path& AssetsFolder() const { return assetsFolder; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    /// The same at every run on this data folder.
    const std::string& DeviceId() const { return deviceId; }

    Renderer& GetRenderer() { return renderer; }
    Fonts& GetFonts() { return fonts; }
    Audio& GetAudio() { return audio; }
    Preferences& GetPreferences() { return preferences; }
    Reminders& GetReminders() { return reminders; }

protected:
    Device(const DeviceOptions& options, std::unique_ptr<AudioOutput> audioOutput);

    virtual bool LaunchBrowser(const std::string& url) = 0;
    /// Takes the window that the renderer draws in.
    Window& Adopt(std::unique_ptr<Window> opened);
    bool HasWindow() const { return window != nullptr; }

private:
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    FolderLock lock;
    std::string deviceId;
    std::unique_ptr<Window> window;
    Renderer renderer;
    Fonts fonts;
    Audio audio;
    Preferences preferences;
    Reminders reminders;
};

/// Opens the game's window. Throws `Error` without a display or an asset folder, or if the data folder is in use.
std::unique_ptr<Device> MakeDesktopDevice(const DeviceOptions& options);

}  // namespace gw::device
