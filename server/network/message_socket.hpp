#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

// Slow to compile: only the server's listener and the game's remote transport include this.
namespace gw::server {

namespace asio = boost::asio;
namespace beast = boost::beast;

using TcpStream = beast::basic_stream<asio::ip::tcp, asio::io_context::executor_type>;
using TlsStream = beast::ssl_stream<TcpStream>;

/// The time that a connection has to get through TLS and HTTP.
inline constexpr std::chrono::seconds handshakeLimit{10};

/// One end of a WebSocket: a loop of reads, a bounded queue of writes, and pings. Kept alive by its pending
/// operations, and used only on its I/O thread.
template <class Stream>
class MessageSocket : public std::enable_shared_from_this<MessageSocket<Stream>> {
public:
    template <class... Arguments>
    explicit MessageSocket(Arguments&&... arguments) : socket(std::forward<Arguments>(arguments)...) {}
    virtual ~MessageSocket() = default;

protected:
    virtual void OnMessage(std::string_view message) = 0;
    /// Ends the loop of reads, whatever the cause.
    virtual void OnClosed(beast::error_code error) = 0;

    TcpStream& Tcp() { return beast::get_lowest_layer(socket); }

    /// Call before the WebSocket handshake. A silent peer is pinged at half the limit, and dropped at the limit.
    void Configure(std::size_t maxMessageBytes, std::chrono::milliseconds silenceLimit) {
        beast::error_code ignored;
        Tcp().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        Tcp().expires_never();
        socket.set_option(beast::websocket::stream_base::timeout{handshakeLimit, silenceLimit, true});
        socket.read_message_max(maxMessageBytes);
        socket.auto_fragment(false);
    }

    /// Call after the WebSocket handshake.
    void Begin() {
        isOpen = true;
        Read();
        if (!outgoing.empty()) Write();
    }

    /// A peer that lets too much pile up is dropped.
    void Enqueue(std::shared_ptr<const std::string> message) {
        outgoingBytes += queueEntryBytes + message->size();
        if (outgoingBytes > maxOutgoingBytes) return Abort();
        outgoing.push_back(std::move(message));
        if (isOpen && outgoing.size() == 1) Write();
    }

    /// Fails whatever is pending, later and not inside this call.
    void Abort() { Tcp().close(); }

    beast::websocket::stream<Stream, false> socket;
    beast::flat_buffer incoming;

private:
    static constexpr std::size_t maxOutgoingBytes = 4 << 20;
    static constexpr std::size_t queueEntryBytes = 128;

    void Read() {
        // Most connections are idle most of the time, and should not keep the room that a save needed.
        incoming.clear();
        incoming.shrink_to_fit();
        socket.async_read(incoming, [self = this->shared_from_this()](beast::error_code error, std::size_t size) {
            if (error) return self->OnClosed(error);
            self->OnMessage({static_cast<const char*>(self->incoming.data().data()), size});
            self->Read();
        });
    }

    void Write() {
        socket.async_write(asio::buffer(*outgoing.front()),
                           [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return self->Abort();
                               self->outgoingBytes -= queueEntryBytes + self->outgoing.front()->size();
                               self->outgoing.pop_front();
                               if (!self->outgoing.empty()) self->Write();
                           });
    }

    bool isOpen = false;
    std::list<std::shared_ptr<const std::string>> outgoing;
    std::size_t outgoingBytes = 0;
};

}  // namespace gw::server
