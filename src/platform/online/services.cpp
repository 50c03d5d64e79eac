/*
 * Chooses between the embedded and the remote transport, and builds the online parts on the one
 * connection over it. Each `Poll` first moves the shared time and the ads, then lets the
 * connection work. `Settle` and `CatchUp` wait for outstanding calls, whose answers the next
 * `Poll` delivers.
 */
#include "platform/online/services.hpp"

#include <algorithm>

#include "platform/online/connection.hpp"
#include "platform/online/embedded_transport.hpp"
#include "platform/online/remote_transport.hpp"

namespace gw::online {
namespace {

constexpr std::chrono::seconds settlePatience{30};

/// How long closing the game waits for a last save to be acknowledged.
constexpr std::chrono::seconds exitPatience{1};

/// An ad does not play on while the game is in the background.
constexpr double longestAdStep = 0.1;

std::filesystem::path ProfileFolderFor(const ServicesOptions& options) {
    // Each server gets a folder of its own, so that saves from different servers do not mix.
    if (options.serverUrl.empty()) return options.dataFolder;
    return options.dataFolder / "servers" / ServerUrl::Parse(options.serverUrl).FolderName();
}

std::function<server::Time()> MakeClock(const ServicesOptions& options, const std::atomic<double>& latestPoll) {
    if (!options.startTime) return std::chrono::system_clock::now;
    // Holds a reference to `latestPoll`, which must outlive the clock. It is atomic because the
    // embedded services read it from their own thread. A poll at 1.5 gives the start time plus
    // 1,500,000 microseconds.
    return [start = *options.startTime, &latestPoll] {
        return server::Time(start +
                            std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(latestPoll)));
    };
}

std::unique_ptr<Transport> MakeTransport(const ServicesOptions& options, const std::atomic<double>& latestPoll) {
    if (!options.serverUrl.empty()) {
        return MakeRemoteTransport(
            {ServerUrl::Parse(options.serverUrl), options.trustedCertificate, options.silenceLimit});
    }
    server::ServiceOptions service{.dataFolder = options.dataFolder / "services",
                                   .assetsFolder = options.assetsFolder,
                                   .clock = MakeClock(options, latestPoll),
                                   .idSeed = options.idSeed,
                                   .quickAndUnsafe = options.quickAndUnsafe};
    // There is nobody else to protect from this player's requests.
    service.limits.requests.burst = std::numeric_limits<double>::infinity();
    return std::make_unique<EmbeddedTransport>(std::move(service));
}

}  // namespace

// The members are built in the order of their declaration, so `latestPoll` and `profileFolder` are
// ready before the connection that needs them.
Services::Services(const ServicesOptions& options)
    : profileFolder(ProfileFolderFor(options)),
      connection(std::make_unique<Connection>(MakeTransport(options, latestPoll))),
      time(*connection),
      auth(*connection, profileFolder / "account" / "sign-in.json"),
      database(*connection),
      chat(*connection),
      analytics(options.dataFolder / "analytics.jsonl", MakeClock(options, latestPoll)) {
    // A folder that cannot be made shows when something is saved into it.
    std::error_code ignored;
    std::filesystem::create_directories(profileFolder, ignored);
}

Services::~Services() {
    // Runs while all members still exist, so that a save under way can finish.
    connection->Settle(exitPatience);
}

void Services::Poll(double now) {
    // The exchange yields the previous time and stores the new one before the connection is
    // polled. After a pause of 5 seconds the ads move by 0.1; the first call counts from 0 and is
    // capped likewise.
    ads.Advance(std::min(now - latestPoll.exchange(now), longestAdStep));
    connection->Poll(now);
}

void Services::Settle() {
    connection->Settle(settlePatience);
}

void Services::CatchUp() {
    // Gives `Settle` an answer to wait for, as it would return at once with nothing in flight.
    connection->Call({{"op", "sync"}});
    Settle();
}

EmbeddedControl* Services::Embedded() {
    // The remote transport does not implement `EmbeddedControl`, so the cast gives null for it.
    return dynamic_cast<EmbeddedControl*>(&connection->GetTransport());
}

}  // namespace gw::online
