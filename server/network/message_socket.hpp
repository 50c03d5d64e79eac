#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

// Slow to compile: only the server's listener and the game's remote transport include this.
namespace gw::server {

namespace asio = boost::asio;
namespace beast = boost::beast;

/// The time that a connection has to get through TLS and HTTP.
inline constexpr std::chrono::seconds handshakeLimit{10};

/// The time that a message has from its first byte to its last.
inline constexpr std::chrono::seconds wholeMessageLimit{10};

/// Reports each read from the socket, so that the time a message takes can be bounded from its first byte.
class ArrivalWatch {
public:
    std::function<void()> onBytes;

private:
    friend beast::rate_policy_access;
    static constexpr std::size_t all = std::numeric_limits<std::size_t>::max();
    std::size_t available_read_bytes() const noexcept { return all; }
    std::size_t available_write_bytes() const noexcept { return all; }
    void transfer_read_bytes(std::size_t) const {
        if (onBytes) onBytes();
    }
    void transfer_write_bytes(std::size_t) const noexcept {}
    void on_timer() const noexcept {}
};

using TcpStream = beast::basic_stream<asio::ip::tcp, asio::io_context::executor_type, ArrivalWatch>;
using TlsStream = beast::ssl_stream<TcpStream>;

/// One end of a WebSocket: a loop of reads, a bounded queue of writes, and pings. Kept alive by its pending
/// operations, and used only on its I/O thread.
template <class Stream>
class MessageSocket : public std::enable_shared_from_this<MessageSocket<Stream>> {
public:
    template <class... Arguments>
    explicit MessageSocket(Arguments&&... arguments)
        : socket(std::forward<Arguments>(arguments)...), messageClock(socket.get_executor()) {}
    virtual ~MessageSocket() = default;

protected:
    virtual void OnMessage(std::string_view message) = 0;
    /// Ends the loop of reads, whatever the cause.
    virtual void OnClosed(beast::error_code error) = 0;

    TcpStream& Tcp() { return beast::get_lowest_layer(socket); }

    /// Call before the WebSocket handshake. A silent peer is pinged at half the limit, and dropped at the limit; a
    /// message that is still incomplete `messageLimit` after its first byte drops the peer too.
    void Configure(std::size_t maxMessageBytes, std::chrono::milliseconds silenceLimit,
                   std::chrono::milliseconds messageLimit = wholeMessageLimit) {
        beast::error_code ignored;
        Tcp().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        Tcp().expires_never();
        socket.set_option(beast::websocket::stream_base::timeout{handshakeLimit, silenceLimit, true});
        socket.read_message_max(maxMessageBytes);
        socket.auto_fragment(false);
        wholeMessageTime = messageLimit;
    }

    /// Call after the WebSocket handshake.
    void Begin() {
        isOpen = true;
        // Pings and pongs come between messages, and are no part of one.
        socket.control_callback([this](beast::websocket::frame_type, beast::string_view) {
            if (!isInMessage) messageClock.cancel();
        });
        Tcp().rate_policy().onBytes = [this] { StartMessageClock(); };
        Read();
        Push();
    }

    /// Queues a message; `Push` sends it. Events that `mayJoin` go out with the joinable ones next to them as a single
    /// message {"event": "batch", "events": [...]}. A peer that lets too much pile up is dropped.
    void Put(std::shared_ptr<const std::string> message, bool mayJoin = false) {
        outgoingBytes += queueEntryBytes + message->size();
        if (outgoingBytes > maxOutgoingBytes) return Abort();
        outgoing.push_back({std::move(message), mayJoin});
    }

    /// Starts writing what is queued, unless a write is under way.
    void Push() {
        if (isOpen && !isWriting && !outgoing.empty()) Write();
    }

    void Enqueue(std::shared_ptr<const std::string> message) {
        Put(std::move(message));
        Push();
    }

    /// Fails whatever is pending, later and not inside this call.
    void Abort() { Tcp().close(); }

    beast::websocket::stream<Stream, false> socket;
    beast::flat_buffer incoming;

private:
    struct Outgoing {
        std::shared_ptr<const std::string> text;
        bool mayJoin;
    };

    static constexpr std::size_t maxOutgoingBytes = 4 << 20;
    static constexpr std::size_t queueEntryBytes = 128;
    /// Keeps a batch well inside what a client reads at once.
    static constexpr std::size_t maxBatchBytes = 256 << 10;
    static constexpr std::string_view batchStart = R"({"event":"batch","events":[)";
    static constexpr std::string_view batchEnd = "]}";

    void Read() {
        // Most connections are idle most of the time, and should not keep the room that a save needed.
        if (!isInMessage) {
            incoming.clear();
            incoming.shrink_to_fit();
        }
        socket.async_read_some(incoming, maxBatchBytes,
                               [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                   if (error) return self->OnClosed(error);
                                   self->OnPart();
                               });
    }

    void OnPart() {
        isInMessage = !socket.is_message_done();
        if (!isInMessage) {
            messageClock.cancel();
            OnMessage({static_cast<const char*>(incoming.data().data()), incoming.size()});
        }
        Read();
    }

    /// Runs from the first byte that arrives while no message is under way.
    void StartMessageClock() {
        if (isClockRunning) return;
        isClockRunning = true;
        messageClock.expires_after(wholeMessageTime);
        messageClock.async_wait([self = this->shared_from_this()](beast::error_code error) {
            self->isClockRunning = false;
            if (!error) self->Abort();
        });
    }

    void Write() {
        isWriting = true;
        std::size_t count = 1;
        for (std::size_t bytes = outgoing.front().text->size(); count < outgoing.size(); ++count) {
            bytes += outgoing[count].text->size() + 1;
            if (!outgoing.front().mayJoin || !outgoing[count].mayJoin || bytes > maxBatchBytes) break;
        }
        writing.clear();
        if (count > 1) writing.push_back(asio::buffer(batchStart));
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) writing.push_back(asio::buffer(std::string_view(",")));
            writing.push_back(asio::buffer(*outgoing[i].text));
        }
        if (count > 1) writing.push_back(asio::buffer(batchEnd));
        socket.async_write(writing, [self = this->shared_from_this(), count](beast::error_code error, std::size_t) {
            self->isWriting = false;
            if (error) return self->Abort();
            for (std::size_t i = 0; i < count; ++i) {
                self->outgoingBytes -= queueEntryBytes + self->outgoing.front().text->size();
                self->outgoing.pop_front();
            }
            self->Push();
        });
    }

    bool isOpen = false;
    bool isWriting = false;
    bool isInMessage = false;
    bool isClockRunning = false;
    std::chrono::milliseconds wholeMessageTime = wholeMessageLimit;
    asio::steady_timer messageClock;
    std::deque<Outgoing> outgoing;
    std::vector<asio::const_buffer> writing;
    std::size_t outgoingBytes = 0;
};

}  // namespace gw::server
