/*
 * Checks the asset folder, builds the services that each kind of device shares, and ties the
 * window to the renderer and fonts once a derived class has opened it.
 */
#include "platform/device/device.hpp"

#include "platform/device/audio_output.hpp"
#include "platform/device/window.hpp"

namespace gw::device {
namespace {

std::filesystem::path CheckedAssetsFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw Error(fmt::format("The asset folder {} is missing", folder.string()));
    }
    return std::filesystem::absolute(folder);
}

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    // Taken as unsigned, bytes from 0x80 up do not count as control characters, so an address with
    // UTF-8 text in it passes.
    const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isSpaceOrControl);
}

}  // namespace

// The members are built in the order of their declaration: the data folder is locked before the
// device id is loaded from it. Both clocks call the derived class's Seconds, so they work only
// once that class is built.
Device::Device(const DeviceOptions& options, std::unique_ptr<AudioOutput> audioOutput)
    : assetsFolder(CheckedAssetsFolder(options.assetsFolder)),
      dataFolder(options.dataFolder),
      lock(dataFolder),
      deviceId(LoadDeviceId(dataFolder)),
      renderer(assetsFolder),
      fonts(assetsFolder, renderer),
      audio(
          assetsFolder, [this] { return Seconds(); }, std::move(audioOutput)),
      preferences(dataFolder / "preferences.json"),
      reminders([this] { return Seconds(); }) {}

Device::~Device() = default;

bool Device::OpenPage(const std::string& url) {
    return IsWebAddress(url) && LaunchBrowser(url);
}

Window& Device::Adopt(std::unique_ptr<Window> opened) {
    window = std::move(opened);
    renderer.Attach(*window);
    fonts.SetPixelDensity(window->PixelDensity());
    return *window;
}

}  // namespace gw::device
