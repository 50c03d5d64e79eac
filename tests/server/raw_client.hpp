#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace gw::server {

/// A bare blocking socket to a loopback port, for sending what the real client never would.
class RawClient {
public:
    explicit RawClient(std::uint16_t port);
    RawClient(const RawClient&) = delete;
    ~RawClient();

    void SendBytes(std::string_view bytes);

    /// Reads and discards until the server closes the connection. False if it stays open.
    bool IsClosedByServer();

    /// Reads and discards what has come, without waiting. True if the server has closed the connection.
    bool HasBeenClosed();

    void Upgrade();
    void Send(std::string_view message);

    /// The next message, skipping pings without answering them. Nothing once the connection has ended.
    std::optional<std::string> Receive();

    /// Sends a request and returns its whole answer.
    nlohmann::json Call(nlohmann::json request);

    /// The start of a WebSocket text frame that announces this many bytes.
    static std::string FrameHeader(std::uint64_t size);

private:
    std::optional<std::string> ReadBytes(std::size_t count);

    int descriptor;
};

}  // namespace gw::server
