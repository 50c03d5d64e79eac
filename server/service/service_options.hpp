#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "server/service/rate_limiter.hpp"
#include "server/storage/sql.hpp"

namespace gw::server {

struct Limits {
    /// Per connection; each 16 KiB received, fetched or answered counts as one more. Going over ends the connection.
    Rate requests{1000, 100};
    /// Per player.
    Rate chatMessages{8, 1};
    /// Password attempts, links included.
    Rate guessesPerName{8, 1.0 / 30};
    Rate guessesPerAddress{20, 1.0 / 3};
    /// Not applied to the server's own machine.
    Rate guestsPerAddress{30, 1.0 / 20};
};

struct ServiceOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    /// UTC. Called on the service's thread.
    std::function<Time()> clock = std::chrono::system_clock::now;
    Limits limits;
    /// Makes user ids repeat from run to run.
    std::optional<std::uint64_t> idSeed;
    /// For tests: commits do not wait for the disk, and passwords are hashed cheaply.
    bool quickAndUnsafe = false;
    /// Where the service says, as it ends, how many writes its commits held; nowhere when null.
    std::ostream* tally = nullptr;

    Durability CommitDurability() const { return quickAndUnsafe ? Durability::None : Durability::Full; }
};

}  // namespace gw::server
