#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/online/server_url.hpp"
#include "platform/online/transport.hpp"

namespace gw::online {

struct RemoteOptions {
    ServerUrl url;
    /// Empty trusts the system's certificate authorities.
    std::filesystem::path trustedCertificate;
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(20);
};

/// Reaches a server over WebSocket and HTTP, from a thread of its own.
std::unique_ptr<Transport> MakeRemoteTransport(RemoteOptions options);

}  // namespace gw::online
