/*
 * Reaches a server through one socket per link, on an `io_context` run by a single thread. A link
 * goes through a chain of asynchronous steps: resolve, connect, TLS handshake if secure, then
 * either a WebSocket handshake or one HTTP GET, as the path decides. The transport's public
 * methods only post to that thread, so its links and TLS context need no lock. Messages and ends
 * go to the inbox, and a link that ends by itself also leaves the map.
 */
#include "platform/online/remote_transport.hpp"

#include <optional>
#include <thread>
#include <unordered_map>

#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "platform/online/protocol.hpp"
#include "server/network/message_socket.hpp"

namespace gw::online {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using server::TcpStream;
using server::TlsStream;

// 4 * 1,048,576 = 4,194,304 bytes, passed on for WebSocket links only.
constexpr std::size_t maxAnswerBytes = 4 << 20;

/// What the transport needs of a link, with or without TLS.
class Link {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    virtual void Send(std::string message) = 0;
    virtual void Close() = 0;
};

/// Where a link goes, and where it reports.
struct Route {
    // Refers to the transport's own options, which are destroyed after every link.
    const ServerUrl& url;
    std::chrono::milliseconds silenceLimit;
    std::string path;
    std::function<void(std::string)> onMessage;
    /// With a body after a GET that succeeded, otherwise with an error's text.
    std::function<void(bool failed, std::string)> onEnd;
};

template <class Stream>
class SocketLink final : public server::MessageSocket<Stream>, public Link {
public:
    // `tls` is empty for a plain stream and holds the TLS context for a secure one.
    template <class... Tls>
    SocketLink(Route route, asio::io_context& io, Tls&... tls)
        : server::MessageSocket<Stream>(io.get_executor(), tls...), route(std::move(route)), resolver(io) {}

    void Start() override {
        resolver.async_resolve(route.url.host, std::to_string(route.url.port),
                               Then([this](const tcp::resolver::results_type& found) { Connect(found); }));
    }

    void Send(std::string message) override { this->Enqueue(std::make_shared<const std::string>(std::move(message))); }

    void Close() override {
        // Set before the abort, so that the operations it cancels end quietly: `OnClosed` reports
        // nothing once this is true.
        isClosed = true;
        this->Abort();
    }

private:
    /// A completion handler that keeps this link alive, and goes on only if all is well.
    template <class Step>
    auto Then(Step step) {
        // `self` is what keeps the link alive between steps, even after it has left the map. The
        // transport's map alone would not do, as `onEnd` erases the link from within a handler.
        return [this, self = this->shared_from_this(), step](error_code error, auto&&... results) -> void {
            if (error || isClosed) return OnClosed(error);
            step(results...);
        };
    }

    void Connect(const tcp::resolver::results_type& endpoints) {
        // One deadline for all that follows on this stream until it is set anew: the connection,
        // the TLS handshake and, for a GET, the request and its answer. Resolving the name comes
        // before it and is not covered.
        this->Tcp().expires_after(server::handshakeLimit);
        this->Tcp().async_connect(endpoints, Then([this](const auto&...) { Secure(); }));
    }

    void Secure() {
        // Decided at compile time, because a plain stream has no TLS layer for this branch to
        // compile against.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            TlsStream& tls = this->socket.next_layer();
            error_code isName;
            asio::ip::make_address(route.url.host, isName);
            if (isName) SSL_set_tlsext_host_name(tls.native_handle(), route.url.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // `verify_peer` checks the chain of the certificate; this also checks that it was
            // issued for this host. Both must be set before the handshake.
            tls.set_verify_callback(asio::ssl::host_name_verification(route.url.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then([this] { Request(); }));
        } else {
            Request();
        }
    }

    void Request() {
        // Only the socket path becomes a WebSocket; any other is fetched once.
        if (route.path != socketPath) return Get();
        this->Configure(maxAnswerBytes, route.silenceLimit);
        this->socket.async_handshake(route.url.Authority(), route.path, Then([this] { this->Begin(); }));
    }

    void Get() {
        // Beast writes HTTP/1.1 as 11. The request is shared with the handler because it must
        // outlive the asynchronous write.
        const auto request = std::make_shared<http::request<http::empty_body>>(http::verb::get, route.path, 11);
        request->set(http::field::host, route.url.Authority());
        request->keep_alive(false);
        http::async_write(this->socket.next_layer(), *request, Then([this, request](std::size_t) { ReadResponse(); }));
    }

    void ReadResponse() {
        const auto response = std::make_shared<http::response<http::string_body>>();
        http::async_read(this->socket.next_layer(), this->incoming, *response, Then([this, response](std::size_t) {
                             // Anything but 200 is a failure, redirects included; a 404 gives the
                             // text "HTTP 404".
                             const bool failed = response->result() != http::status::ok;
                             route.onEnd(failed,
                                         failed ? fmt::format("HTTP {}", response->result_int()) : response->body());
                         }));
    }

    // Copied, since the view need not outlast this call.
    void OnMessage(std::string_view message) override { route.onMessage(std::string(message)); }

    void OnClosed(error_code error) override {
        // A link closed by its user reports no end. Otherwise the end is reported first, and
        // `Close` then marks the link so that a later failure is silent.
        if (!isClosed) route.onEnd(true, error.message());
        Close();
    }

    Route route;
    tcp::resolver resolver;
    bool isClosed = false;
};

class RemoteTransport final : public Transport {
public:
    explicit RemoteTransport(RemoteOptions options) : options(std::move(options)) {
        // Posted before the thread starts, so it runs ahead of any `MakeLink`, which picks TLS by
        // whether `tls` is set. The member is named through `this` because the parameter has been
        // moved from.
        if (this->options.url.isSecure) asio::post(io, [this] { LoadAuthorities(); });
        thread = std::thread([this] {
            // Without this, `run` would return as soon as no link had work left, and later posts
            // would never run.
            const auto keepRunning = asio::make_work_guard(io);
            io.run();
        });
    }

    ~RemoteTransport() override {
        // Abandons whatever is under way without reporting ends. The thread must be joined before
        // the members it uses are destroyed.
        io.stop();
        thread.join();
    }

    void Open(int link) override { Get(link, std::string(socketPath)); }

    void Get(int link, std::string path) override {
        // The link is in the map before it starts, so that `onEnd` finds it there to erase.
        asio::post(io, [=, this] { (links[link] = MakeLink(link, path))->Start(); });
    }

    void Send(int link, std::string message) override {
        asio::post(io, [this, link, message = std::move(message)]() mutable {
            // A message for a link that has already ended is dropped.
            if (const auto found = links.find(link); found != links.end()) found->second->Send(std::move(message));
        });
    }

    void Close(int link) override {
        asio::post(io, [this, link] {
            if (const auto found = links.extract(link)) found.mapped()->Close();
        });
    }

private:
    void LoadAuthorities() {
        tls.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
        // If they cannot be loaded nothing is trusted, and every handshake fails.
        error_code ignored;
        if (options.trustedCertificate.empty()) {
            tls->set_default_verify_paths(ignored);
        } else {
            tls->load_verify_file(options.trustedCertificate, ignored);
        }
    }

    std::shared_ptr<Link> MakeLink(int link, const std::string& path) {
        // The callbacks capture the link's number and not the link, which would otherwise own
        // itself and never be freed.
        Route route{options.url, options.silenceLimit, path,
                    [this, link](std::string message) {
                        inbox.Put({link, false, std::move(message)});
                    },
                    [this, link](bool failed, std::string text) {
                        inbox.Put({link, failed, std::move(text)});
                        links.erase(link);
                    }};
        if (tls) return std::make_shared<SocketLink<TlsStream>>(std::move(route), io, *tls);
        return std::make_shared<SocketLink<TcpStream>>(std::move(route), io);
    }

    RemoteOptions options;
    // Declared before `io` and `links`, and so destroyed after them, because secure streams use
    // this context, including those held by handlers still queued in `io`.
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    std::unordered_map<int, std::shared_ptr<Link>> links;
    std::thread thread;
};

}  // namespace

std::unique_ptr<Transport> MakeRemoteTransport(RemoteOptions options) {
    return std::make_unique<RemoteTransport>(std::move(options));
}

}  // namespace gw::online
