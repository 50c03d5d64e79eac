/*
 * Times the embedded services from construction to their first answer, on a new and then an
 * existing database, and then the mean cost of a frame in which a signed-in player has nothing to
 * do.
 */
#include "bench/bench.hpp"
#include "platform/device/files.hpp"
#include "support/online_player.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

constexpr int idleFrames = 1'000'000;

void MeasureStart(std::string_view name, const online::ServicesOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    online::OnlinePlayer player(options);
    // Waits for an answer, so the figure includes the whole start; a wrong one throws before
    // anything is reported.
    if (player.Read("Maintain/isActive") != "false") throw std::runtime_error("the services did not start");
    Report(name, SecondsSince(start) * 1e3, "ms");
}

}  // namespace

void BenchEmbeddedServices() {
    const TempFolder folder;
    const online::ServicesOptions options{.dataFolder = folder.Path(), .assetsFolder = device::FindAssetsFolder()};
    MeasureStart("embedded.first_answer.new_database", options);
    // Must come second: it reuses the folder that the first call filled.
    MeasureStart("embedded.first_answer.old_database", options);

    online::OnlinePlayer player(options);
    // Chat and listener are kept in variables so that both last through the timed loop.
    const auto chat = player.JoinChat("eu", player.SignInAsGuest() + "-Bench");
    const auto listener = player.Listen("Maintain/isActive");
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < idleFrames; ++frame) player.Frame();
    Report("embedded.idle_frame", SecondsSince(start) / idleFrames * 1e6, "us");
}

}  // namespace gw::bench
