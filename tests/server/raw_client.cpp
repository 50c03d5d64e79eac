/*
 * Speaks HTTP and WebSocket by hand over one blocking TCP socket, so a test decides every byte
 * that the server gets. A connection begins raw; after Upgrade, messages pass through Send,
 * Receive and Call. Both directions share the one descriptor, and bytes that one method reads are
 * gone for the others.
 */
#include "server/raw_client.hpp"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

namespace gw::server {

RawClient::RawClient(std::uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A recv that gets nothing for 20 seconds fails, so a silent server ends a read instead of
    // hanging the test.
    const timeval patience{.tv_sec = 20};
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
}

RawClient::~RawClient() {
    close(descriptor);
}

void RawClient::SendBytes(std::string_view bytes) {
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool RawClient::IsClosedByServer() {
    char bytes[1 << 16];
    for (;;) {
        const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
        // Zero is an orderly close and ECONNRESET an abrupt one. A timeout is neither and gives
        // false.
        if (count <= 0) return count == 0 || errno == ECONNRESET;
    }
}

bool RawClient::HasBeenClosed() {
    char bytes[1 << 16];
    for (;;) {
        const ssize_t count = recv(descriptor, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno == ECONNRESET)) return true;
        if (count < 0) return false;
    }
}

void RawClient::Upgrade() {
    SendBytes(
        "GET /v1 HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // Taken byte by byte, so that a frame sent right behind the response stays in the socket for
    // Receive. If the connection ends first, value() throws.
    for (std::string response; !response.ends_with("\r\n\r\n");) response += ReadBytes(1).value();
}

std::string RawClient::FrameHeader(std::uint64_t size) {
    // 300 bytes need the two-byte length: 0x81, 0xFE, 0x01, 0x2C, then the mask.
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string header{'\x81', static_cast<char>(0x80 | (lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127))};
    for (int i = lengthBytes - 1; i >= 0; --i) header += static_cast<char>(size >> (8 * i));
    return header + std::string(4, '\0');  // A mask of zeros leaves the payload as it is.
}

void RawClient::Send(std::string_view message) {
    SendBytes(FrameHeader(message.size()).append(message));
}

std::optional<std::string> RawClient::Receive() {
    while (const auto header = ReadBytes(2)) {
        std::size_t size = (*header)[1];
        if (size >= 126) {
            const std::string length = ReadBytes(size == 126 ? 2 : 8).value_or("");
            size = 0;
            for (const unsigned char byte : length) size = size << 8 | byte;
        }
        std::optional<std::string> payload = ReadBytes(size);
        // Only a final text frame is a message. The payload of another frame is read all the same,
        // or the next header would be taken from its middle.
        if ((*header)[0] == '\x81') return payload;
    }
    return {};
}

nlohmann::json RawClient::Call(nlohmann::json request) {
    // The id is fixed and the next message is taken as the answer, so requests go one at a time.
    request["id"] = 1;
    Send(request.dump());
    return nlohmann::json::parse(Receive().value());
}

std::optional<std::string> RawClient::ReadBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count != 0 && recv(descriptor, bytes.data(), count, MSG_WAITALL) != static_cast<ssize_t>(count)) return {};
    return bytes;
}

}  // namespace gw::server
