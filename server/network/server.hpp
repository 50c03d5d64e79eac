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
};

/// The services behind a TCP port, on a thread of their own, from construction to destruction.
class Server {
public:
    /// Throws if the database, the certificate or the port cannot be had.
    explicit Server(const ServerOptions& options);
    /// Commits the writes that were waiting, then closes every connection.
    ~Server();

    std::uint16_t Port() const;
    std::string Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace gw::server
