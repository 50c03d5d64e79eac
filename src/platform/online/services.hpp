#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/online/ads.hpp"
#include "platform/online/analytics.hpp"
#include "platform/online/auth.hpp"
#include "platform/online/chat.hpp"
#include "platform/online/database.hpp"
#include "platform/online/time_service.hpp"

namespace gw::online {

struct ServicesOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    /// "http://host:port" or "https://host:port". Empty runs the services inside this process.
    std::string serverUrl;
    /// A PEM file to trust in place of the system's certificate authorities.
    std::filesystem::path trustedCertificate;
    /// A server that stays silent this long, pings included, counts as lost.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(20);

    /// Virtual time: the embedded services' UTC is this plus the `now` of the latest `Poll`.
    std::optional<std::chrono::sys_seconds> startTime;
    /// Makes the embedded services' user ids repeat from run to run.
    std::optional<std::uint64_t> idSeed;
    /// For tests: the embedded services do not wait for the disk, and hash passwords cheaply.
    bool quickAndUnsafe = false;
};

/// The operator's hand on the services that run inside this process. Each call is complete when it returns.
class EmbeddedControl {
public:
    virtual ~EmbeddedControl() = default;

    /// These ignore the access rules, work while the services are down, and throw on a bad path or value.
    virtual Snapshot Get(std::string_view path) = 0;
    virtual void Set(std::string_view path, std::string_view json) = 0;

    /// While down, the connection is lost and every call fails as unreachable.
    virtual void SetRunning(bool running) = 0;

    /// The name of a shipped file without which the services cannot start, or nothing. The reason goes to the
    /// standard error.
    virtual std::optional<std::string> DamagedShippedFile() = 0;
};

/// Everything online, for use from the main thread. Callbacks run only inside `Poll`, in a later frame than their
/// call, and every call ends, at worst by failing after 10 s. Callbacks still pending at destruction are dropped.
class Services {
    // Declared first because the public parts are built on them.
    std::filesystem::path profileFolder;
    std::atomic<double> latestPoll = 0;
    std::unique_ptr<Connection> connection;

public:
    /// Waits for neither disk nor network. Throws `std::invalid_argument` for a malformed server URL.
    explicit Services(const ServicesOptions& options);
    ~Services();

    /// Call once a frame. `now` is monotonic real time in seconds.
    void Poll(double now);

    /// Where the local save belongs: the data folder itself when embedded, otherwise a folder for this server.
    const std::filesystem::path& ProfileFolder() const { return profileFolder; }

    /// Waits until every call so far has its answer ready for the next `Poll`. Called after each frame, it makes a
    /// run on virtual time repeatable. Returns at once when nothing is in flight.
    void Settle();

    /// `Settle` with a round trip, so that what other players have done on a shared server has arrived too.
    void CatchUp();

    /// Null when playing on a server.
    EmbeddedControl* Embedded();

    TimeService time;
    Auth auth;
    Database database;
    Chat chat;
    Analytics analytics;
    Ads ads;
};

}  // namespace gw::online
