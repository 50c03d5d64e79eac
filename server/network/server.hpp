#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/service/service_options.hpp"

namespace gw::server {

struct ServerOptions {
    ServiceOptions service;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t port = 0;
    /// PEM files. With them the server speaks only TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// A client that stays silent this long, pings included, is dropped.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(60);
    /// A message still incomplete this long after its first byte ends its connection.
    std::chrono::milliseconds messageLimit = std::chrono::seconds(10);
};

/// The services behind a TCP port, on a thread of their own, from construction to destruction. The connections'
/// sockets are spread over one more thread for each core that the process may use.
class Server {
public:
    /// Throws if the database, the certificate or the port cannot be had.
    explicit Server(const ServerOptions& options);
    /// Commits the writes that were waiting, then closes every connection.
    ~Server();

    std::uint16_t Port() const;
    std::string Url() const;
    /// The threads that serve the sockets.
    int ThreadCount() const;
    /// How many writes the commits have held so far, in a line.
    std::string Tally() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace gw::server
