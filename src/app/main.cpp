/*
 * Reads the command line, makes a desktop device and runs the game on it, turning an exception
 * into a message and exit code 1.
 */
#include <array>
#include <bit>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.hpp"
#include "core/app/version.hpp"
#include "platform/device/allocator.hpp"
#include "platform/device/device.hpp"
#include "platform/device/secure_random.hpp"

namespace {

std::uint64_t FreshSeed() {
    std::array<std::uint8_t, sizeof(std::uint64_t)> bytes;
    gw::device::SecureRandomBytes(bytes);
    return std::bit_cast<std::uint64_t>(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    gw::device::RestartWithHugePages(argv);
    std::string dataFolder;
    std::string serverUrl;
    CLI::App command("Goldwall: mine the gold, hold the wall.", "goldwall");
    command.set_version_flag("--version", fmt::format("Goldwall {}", gw::appVersion));
    command.add_option("--data-dir", dataFolder, "Where saves and settings are kept")->type_name("DIR");
    command.add_option("--server", serverUrl, "Play on this server, not alone")->type_name("URL");
    // The macro returns from main by itself after --help, --version or a bad option, so no device
    // is made then.
    CLI11_PARSE(command, argc, argv);

    try {
        const auto device = gw::device::MakeDesktopDevice({
            .assetsFolder = gw::device::FindAssetsFolder(),
            .dataFolder = dataFolder.empty() ? gw::device::DefaultDataFolder() : std::filesystem::path(dataFolder),
        });
        // The Game is a temporary that is destroyed at the end of this statement, before the
        // device it refers to.
        gw::Game(*device, {.serverUrl = serverUrl}, FreshSeed()).GetEngine().Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "goldwall: {}\n", error.what());
        return 1;
    }
}
