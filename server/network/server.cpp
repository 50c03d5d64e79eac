#include "server/network/server.hpp"

#include <optional>
#include <thread>
#include <unordered_map>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "server/network/message_socket.hpp"
#include "server/service/service.hpp"

namespace gw::server {
namespace {

namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;

constexpr std::chrono::milliseconds operatorCheckInterval{250};
constexpr std::chrono::milliseconds acceptRetryDelay{100};
constexpr int maxConnectionsPerAddress = 128;

/// What the limits count as one party: an IPv4 address or an IPv6 network. Empty for this machine.
std::string PartyOf(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_loopback()) return {};
    if (address.is_v4()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string();
}

/// What the sessions of one server share.
struct Site {
    Service* service = nullptr;
    std::chrono::milliseconds silenceLimit;
    std::unordered_map<std::string, int> connectionCounts;
};

/// One accepted connection: a single HTTP GET, or a WebSocket to the service.
template <class Stream>
class Session final : public MessageSocket<Stream>, public Peer {
public:
    template <class... Arguments>
    Session(Site& site, std::string party, Arguments&&... arguments)
        : MessageSocket<Stream>(std::forward<Arguments>(arguments)...), site(site), party(std::move(party)) {
        ++site.connectionCounts[this->party];
    }

    ~Session() override {
        if (--site.connectionCounts[party] == 0) site.connectionCounts.erase(party);
    }

    void Start() {
        if (!party.empty() && site.connectionCounts[party] > maxConnectionsPerAddress) return;
        this->Tcp().expires_after(handshakeLimit);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            this->socket.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                      [self = Self()](error_code error) {
                                                          if (!error) self->ReadRequest();
                                                      });
        } else {
            ReadRequest();
        }
    }

    void Send(Frame frame) override { this->Enqueue(std::move(frame)); }
    void Close() override { this->Abort(); }

private:
    using HttpRequest = http::request<http::empty_body>;

    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(this->shared_from_this()); }

    void ReadRequest() {
        const auto request = std::make_shared<HttpRequest>();
        http::async_read(this->socket.next_layer(), this->incoming, *request,
                         [self = Self(), request](error_code error, std::size_t) {
                             if (error) return;
                             const std::string_view target = request->target();
                             const std::string_view path = target.substr(0, target.find('?'));
                             if (path == online::socketPath) return self->Upgrade(*request);
                             self->Respond(request->method(), path);
                         });
    }

    void Respond(http::verb method, std::string_view path) {
        const std::optional<std::string> body = method == http::verb::get ? site.service->Get(path) : std::nullopt;
        const auto response = std::make_shared<http::response<http::string_body>>(
            body ? http::status::ok : http::status::not_found, 11, body.value_or(""));
        response->set(http::field::content_type, "text/plain");
        response->set(http::field::cache_control, "no-store");
        response->keep_alive(false);
        response->prepare_payload();
        http::async_write(this->socket.next_layer(), *response, [self = Self(), response](error_code, std::size_t) {});
    }

    void Upgrade(const HttpRequest& request) {
        // Browsers send an origin and the game does not. No web page may reach a server on its visitor's machine.
        if (request.count(http::field::origin) != 0) return;
        this->Configure(online::maxRequestBytes, site.silenceLimit);
        this->socket.async_accept(request, [self = Self()](error_code error) {
            if (error) return;
            self->client = self->site.service->Open(*self, self->party);
            self->Begin();
        });
    }

    void OnMessage(std::string_view message) override { site.service->Receive(client, message); }
    void OnClosed(error_code) override { site.service->Close(*client); }

    Site& site;
    std::string party;
    std::shared_ptr<Client> client;
};

std::optional<asio::ssl::context> MakeTlsContext(const ServerOptions& options) {
    if (options.certificate.empty()) return {};
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.use_certificate_chain_file(options.certificate);
    tls.use_private_key_file(options.privateKey, asio::ssl::context::pem);
    return tls;
}

}  // namespace

class Server::Listener {
public:
    explicit Listener(const ServerOptions& options)
        : site{.silenceLimit = options.silenceLimit},
          tls(MakeTlsContext(options)),
          acceptor(io, *tcp::resolver(io).resolve(options.host, std::to_string(options.port)).begin()),
          endpoint(acceptor.local_endpoint()),
          service(options.service, [this](std::function<void()> job) { asio::post(io, std::move(job)); }) {
        site.service = &service;
        Accept();
        WatchForOperator();
        thread = std::thread([this] { io.run(); });
    }

    ~Listener() {
        asio::post(io, [this] {
            service.Commit();
            io.stop();
        });
        thread.join();
    }

    std::uint16_t Port() const { return endpoint.port(); }

    std::string Url() const {
        const std::string host = endpoint.address().to_string();
        return fmt::format("{}://{}:{}", tls ? "https" : "http", endpoint.address().is_v6() ? '[' + host + ']' : host,
                           Port());
    }

private:
    void Accept() {
        acceptor.async_accept(io, newcomer, [this](error_code error, TcpStream::socket_type socket) {
            if (error) {
                // Most likely out of file descriptors, which trying again at once would not mend.
                acceptTimer.expires_after(acceptRetryDelay);
                return acceptTimer.async_wait([this](error_code) { Accept(); });
            }
            std::string party = PartyOf(newcomer.address());
            if (tls) {
                std::make_shared<Session<TlsStream>>(site, std::move(party), std::move(socket), *tls)->Start();
            } else {
                std::make_shared<Session<TcpStream>>(site, std::move(party), std::move(socket))->Start();
            }
            Accept();
        });
    }

    void WatchForOperator() {
        service.NoticeOutsideChanges();
        operatorTimer.expires_after(operatorCheckInterval);
        operatorTimer.async_wait([this](error_code) { WatchForOperator(); });
    }

    // The sessions die with `io`, so what they use on the way out stands before it.
    Site site;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    tcp::acceptor acceptor;
    tcp::endpoint endpoint;
    tcp::endpoint newcomer;
    asio::steady_timer acceptTimer{io};
    asio::steady_timer operatorTimer{io};
    Service service;
    std::thread thread;
};

Server::Server(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

std::uint16_t Server::Port() const {
    return listener->Port();
}

std::string Server::Url() const {
    return listener->Url();
}

}  // namespace gw::server
