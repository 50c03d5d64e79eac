#include "server/network/server.hpp"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>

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

/// What a shard hands to a session of its own.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void Put(Frame frame, bool mayJoin) = 0;
    virtual void Push() = 0;

    /// Waiting in its shard's turn of pushes, which takes each outlet once however many events it gathered.
    bool isDue = false;
};

/// One thread's share of the sessions. The service hands it frames in bulk, so that each costs no more than a lock,
/// and the writes, which are nearly all of a busy server's work, spread over the cores.
class Shard {
public:
    /// With a thread of its own.
    Shard()
        : own(std::in_place, 1), io(*own), thread([this] {
              pthread_setname_np(pthread_self(), "sockets");
              Run();
          }) {}
    /// On the thread that runs `shared`: with one core, two threads would only take turns on it.
    explicit Shard(asio::io_context& shared) : io(shared) {}

    ~Shard() { Stop(); }

    /// Leaves what is pending to the destruction of `io`.
    void Stop() {
        if (!thread.joinable()) return;
        io.stop();
        thread.join();
    }

    /// Callable from any thread, or on a shard without a thread of its own, from the one it shares. Frames reach each
    /// session in the order they were given.
    void Deliver(std::shared_ptr<Outlet> outlet, Frame frame, bool mayJoin) {
        if (!own) return DeliverHere(std::move(outlet), std::move(frame), mayJoin);
        const std::lock_guard lock(mutex);
        if (waiting.empty()) asio::post(io, [this] { Drain(); });
        waiting.push_back({std::move(outlet), std::move(frame), mayJoin});
    }

private:
    std::optional<asio::io_context> own;

public:
    asio::io_context& io;

private:
    struct Delivery {
        std::shared_ptr<Outlet> outlet;
        Frame frame;
        bool mayJoin;
    };

    void Run() {
        const auto keepRunning = asio::make_work_guard(io);
        io.run();
    }

    /// Queues all before writing any, so that what came together leaves together.
    void Drain() {
        std::vector<Delivery> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(waiting);
        }
        for (Delivery& delivery : taken) delivery.outlet->Put(std::move(delivery.frame), delivery.mayJoin);
        // Answers first: a save should not wait behind a chat message's thousands of writes to others.
        for (const Delivery& delivery : taken) {
            if (!delivery.mayJoin) delivery.outlet->Push();
        }
        for (const Delivery& delivery : taken) delivery.outlet->Push();
    }

    /// On the one thread that serves both the requests and the sockets, where a hand-over would only queue an answer
    /// behind whatever that thread has still to do. Events wait for a turn of pushes, so that what came together
    /// leaves together.
    void DeliverHere(std::shared_ptr<Outlet> outlet, Frame frame, bool mayJoin) {
        outlet->Put(std::move(frame), mayJoin);
        if (!mayJoin) return outlet->Push();
        if (std::exchange(outlet->isDue, true)) return;
        if (unpushed.empty()) asio::post(io, [this] { PushSome(); });
        unpushed.push_back(std::move(outlet));
    }

    /// A write to a socket costs this thread tens of microseconds, so a chat message's thousands of them go a few at
    /// a time, with the requests that arrived served in between.
    void PushSome() {
        const auto count = std::min(unpushed.size(), pushesPerTurn);
        for (std::size_t i = 0; i < count; ++i) {
            unpushed[i]->isDue = false;
            unpushed[i]->Push();
        }
        unpushed.erase(unpushed.begin(), unpushed.begin() + static_cast<std::ptrdiff_t>(count));
        if (!unpushed.empty()) asio::post(io, [this] { PushSome(); });
    }

    static constexpr std::size_t pushesPerTurn = 128;

    std::mutex mutex;
    std::vector<Delivery> waiting;
    /// Sessions with events to push, on a shard that shares the serving thread.
    std::deque<std::shared_ptr<Outlet>> unpushed;
    std::thread thread;
};

/// What the sessions of one server share. Sessions are made on the service's thread and end on their shard's.
struct Site {
    Service* service = nullptr;
    asio::io_context* serviceIo = nullptr;
    std::chrono::milliseconds silenceLimit;
    std::chrono::milliseconds messageLimit;

    /// False when the party already has as many connections as it may.
    bool Admit(const std::string& party) {
        const std::lock_guard lock(mutex);
        return ++connectionCounts[party] <= maxConnectionsPerAddress || party.empty();
    }

    void Release(const std::string& party) {
        const std::lock_guard lock(mutex);
        if (--connectionCounts[party] == 0) connectionCounts.erase(party);
    }

    std::mutex mutex;
    std::unordered_map<std::string, int> connectionCounts;
};

/// One accepted connection: a single HTTP GET, or a WebSocket to the service. Its socket is used on its shard's
/// thread, and `client` on the service's.
template <class Stream>
class Session final : public MessageSocket<Stream>, public Peer, public Outlet {
public:
    template <class... Arguments>
    Session(Site& site, Shard& shard, std::string party, Arguments&&... arguments)
        : MessageSocket<Stream>(std::forward<Arguments>(arguments)...),
          site(site),
          shard(shard),
          party(std::move(party)),
          isAdmitted(site.Admit(this->party)) {}

    ~Session() override { site.Release(party); }

    /// Call on the shard's thread.
    void Start() {
        if (!isAdmitted) return;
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

    void Send(Frame frame) override { shard.Deliver(Self(), std::move(frame), false); }
    void Deliver(Frame event) override { shard.Deliver(Self(), std::move(event), true); }
    void Close() override {
        asio::post(shard.io, [self = Self()] { self->Abort(); });
    }

    void Put(Frame frame, bool mayJoin) override { MessageSocket<Stream>::Put(std::move(frame), mayJoin); }
    void Push() override { MessageSocket<Stream>::Push(); }

private:
    using HttpRequest = http::request<http::empty_body>;

    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(this->shared_from_this()); }

    template <class Job>
    void OnServiceThread(Job job) {
        asio::post(*site.serviceIo, std::move(job));
    }

    void ReadRequest() {
        const auto request = std::make_shared<HttpRequest>();
        http::async_read(this->socket.next_layer(), this->incoming, *request,
                         [self = Self(), request](error_code error, std::size_t) {
                             if (error) return;
                             const std::string_view target = request->target();
                             const std::string_view path = target.substr(0, target.find('?'));
                             if (path == online::socketPath) return self->Upgrade(*request);
                             self->Respond(request->method(), std::string(path));
                         });
    }

    void Respond(http::verb method, std::string path) {
        OnServiceThread([self = Self(), method, path = std::move(path)] {
            const std::optional<std::string> body =
                method == http::verb::get ? self->site.service->Get(path) : std::nullopt;
            asio::post(self->shard.io, [self, body] { self->Answer(body); });
        });
    }

    void Answer(const std::optional<std::string>& body) {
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
        this->Configure(online::maxRequestBytes, site.silenceLimit, site.messageLimit);
        this->socket.async_accept(request, [self = Self()](error_code error) {
            if (error) return;
            self->OnServiceThread([self] {
                self->client = self->site.service->Open(*self, self->party);
                asio::post(self->shard.io, [self] { self->Begin(); });
            });
        });
    }

    void OnMessage(std::string_view message) override {
        OnServiceThread([self = Self(), read = ReadMessage::From(message)]() mutable {
            self->site.service->Receive(self->client, std::move(read));
        });
    }

    void OnClosed(error_code) override {
        OnServiceThread([self = Self()] {
            if (self->client) self->site.service->Close(*self->client);
        });
    }

    Site& site;
    Shard& shard;
    std::string party;
    bool isAdmitted;
    std::shared_ptr<Client> client;
};

/// One per core that this process may use, since each shard's thread keeps one busy.
int ShardCount() {
    cpu_set_t cores{};
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return std::max(1, CPU_COUNT(&cores));
}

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
        : site{.serviceIo = &io, .silenceLimit = options.silenceLimit, .messageLimit = options.messageLimit},
          tls(MakeTlsContext(options)),
          shards(MakeShards(io)),
          acceptor(io, *tcp::resolver(io).resolve(options.host, std::to_string(options.port)).begin()),
          endpoint(acceptor.local_endpoint()),
          service(options.service, [this](std::function<void()> job) { asio::post(io, std::move(job)); }) {
        site.service = &service;
        Accept();
        WatchForOperator();
        thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "serving");
            io.run();
        });
    }

    ~Listener() {
        asio::post(io, [this] {
            service.Commit();
            io.stop();
        });
        thread.join();
        for (const auto& shard : shards) shard->Stop();
    }

    std::uint16_t Port() const { return endpoint.port(); }

    std::string Url() const {
        const std::string host = endpoint.address().to_string();
        return fmt::format("{}://{}:{}", tls ? "https" : "http", endpoint.address().is_v6() ? '[' + host + ']' : host,
                           Port());
    }

    int ThreadCount() const { return static_cast<int>(shards.size()); }

    std::string Tally() const { return service.Tally(); }

private:
    static std::vector<std::unique_ptr<Shard>> MakeShards(asio::io_context& serviceIo) {
        std::vector<std::unique_ptr<Shard>> made;
        const int count = ShardCount();
        if (count == 1) made.push_back(std::make_unique<Shard>(serviceIo));
        for (int i = count; i > 0 && count > 1; --i) made.push_back(std::make_unique<Shard>());
        return made;
    }

    void Accept() {
        Shard& shard = *shards[nextShard++ % shards.size()];
        acceptor.async_accept(shard.io, newcomer, [this, &shard](error_code error, TcpStream::socket_type socket) {
            if (error) {
                // Most likely out of file descriptors, which trying again at once would not mend.
                acceptTimer.expires_after(acceptRetryDelay);
                return acceptTimer.async_wait([this](error_code) { Accept(); });
            }
            std::string party = PartyOf(newcomer.address());
            if (tls) {
                Begin(std::make_shared<Session<TlsStream>>(site, shard, std::move(party), std::move(socket), *tls),
                      shard);
            } else {
                Begin(std::make_shared<Session<TcpStream>>(site, shard, std::move(party), std::move(socket)), shard);
            }
            Accept();
        });
    }

    template <class Made>
    static void Begin(std::shared_ptr<Made> session, Shard& shard) {
        asio::post(shard.io, [session] { session->Start(); });
    }

    void WatchForOperator() {
        service.NoticeOutsideChanges();
        operatorTimer.expires_after(operatorCheckInterval);
        operatorTimer.async_wait([this](error_code) { WatchForOperator(); });
    }

    // Jobs for the service hold sessions, whose sockets belong to a shard, and the sessions use `site` on the way
    // out: so each of these outlives the ones after it.
    Site site;
    std::optional<asio::ssl::context> tls;
    std::vector<std::unique_ptr<Shard>> shards;
    asio::io_context io{1};
    std::size_t nextShard = 0;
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

int Server::ThreadCount() const {
    return listener->ThreadCount();
}

std::string Server::Tally() const {
    return listener->Tally();
}

}  // namespace gw::server
