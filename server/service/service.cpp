/*
 * Takes messages from connections, serves them one at a time for each client and sends the
 * answers. `Receive` serves a message or puts it in the backlog, `Serve` charges and parses it,
 * and `Dispatch` picks the handler by its "op". The handler's answer comes back through `Finish`,
 * at once or after a write, and that posts the next message of the backlog. A refusal or failed
 * read thrown by a handler becomes the answer.
 */
#include "server/service/service.hpp"

#include <iostream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "server/service/access_rules.hpp"
#include "server/storage/seed.hpp"

namespace gw::server {
namespace {

constexpr std::size_t maxBacklogBytes = 4 * online::maxRequestBytes;

// Whether the service still exists is checked when the job runs, not when it is posted, so a job
// already waiting at destruction is dropped.
Post WhileAlive(std::weak_ptr<void> lifetime, Post post) {
    return [=](std::function<void()> job) {
        post([lifetime, job = std::move(job)] {
            if (!lifetime.expired()) job();
        });
    };
}

}  // namespace

// Nearly all of a busy server's bytes are saves, which the game sends last in the request and in normal form. They are
// stored as they came, and only what stands before them is parsed.
ReadMessage ReadMessage::From(std::string_view message) {
    ReadMessage read{.bytes = message.size()};
    // The size is still reported, because `Receive` closes the connection by it.
    if (message.size() > online::maxRequestBytes) return read;
    constexpr std::string_view valueKey = R"(,"value":)";
    // For {"id":7,"op":"write","value":5} the value text is 5 and the fields become
    // {"id":7,"op":"write"}.
    const std::size_t split = message.find(valueKey);
    if (split != std::string_view::npos && message.ends_with('}')) {
        const std::string_view rest = message.substr(split + valueKey.size());
        // `rest` holds at least the closing brace, so the subtraction cannot wrap.
        read.readyValue = Document::FromNormalText(rest.substr(0, rest.size() - 1));
    }
    // Without a ready value the whole text is kept, and "value" is parsed along with the other
    // fields.
    read.fields = read.readyValue ? std::string(message.substr(0, split)) + '}' : std::string(message);
    return read;
}

// The members are built in the order of their declaration, and later ones use earlier ones: `post`
// needs `lifetime`, and the three services need `options`, `store`, `writes` or `post`. The
// parameters have names of their own so that the initializers read the members, not what was moved
// from.
Service::Service(ServiceOptions serviceOptions, Post postToThread)
    : options(std::move(serviceOptions)),
      post(WhileAlive(lifetime, std::move(postToThread))),
      store(options.dataFolder, options.CommitDurability()),
      writes(options.dataFolder, options.CommitDurability(), post),
      tree(store.tree, writes),
      chat(options, store.chat, writes, post),
      accounts(options, store.accounts, writes, post, [this](Client& client) {
          // The sender given on joining starts with the old user id, so a client that changes user
          // must join again. It is told so only if it was in the chat.
          if (chat.Remove(client)) client.Send(MakeFrame(R"({"event":"left"})"));
      }) {
    Seed(store, options.assetsFolder, options.clock());
}

Service::~Service() {
    if (options.tally) *options.tally << Tally() << '\n';
}

std::string Service::Tally() const {
    return fmt::format("Committed {} writes in {} commits", writes.WriteCount(), writes.CommitCount());
}

std::shared_ptr<Client> Service::Open(Peer& peer, std::string address) {
    return std::make_shared<Client>(Client{&peer, std::move(address)});
}

void Service::Receive(const std::shared_ptr<Client>& client, ReadMessage message) {
    if (!client->peer) return;
    // The backlog is measured before this message is added, so it may pass the limit by one
    // message.
    if (message.bytes > online::maxRequestBytes || client->backlogBytes > maxBacklogBytes) return Close(*client);
    // Not being busy is not enough: between `Finish` and the posted `ServeBacklog` older messages
    // still wait, and this one must not overtake them.
    if (!client->isBusy && client->backlog.empty()) return Serve(client, std::move(message));
    // Counting the struct as well makes many tiny messages add up. `ServeBacklog` takes off the
    // same sum.
    client->backlogBytes += sizeof(ReadMessage) + message.bytes;
    client->backlog.push_back(std::move(message));
}

void Service::Close(Client& client) {
    if (!client.peer) return;
    // The pointer is cleared first, so a second call returns early and answers to writes still
    // under way are silently dropped.
    std::exchange(client.peer, nullptr)->Close();
    client.backlog.clear();
    tree.Forget(client);
    chat.Remove(client);
}

std::optional<std::string> Service::Get(std::string_view path) const {
    if (path != online::timePath && path != online::devTimePath) return {};
    return fmt::format("{:%m-%d-%Y/%H:%M:%S}", ToUtc(options.clock()));
}

void Service::NoticeOutsideChanges(std::function<void()> then) {
    writes.AskWhetherChangedElsewhere([this, then = std::move(then)](bool isChanged) {
        // Comes before `then`, so that a "sync" request is answered after the refresh was started.
        if (isChanged) tree.Refresh({});
        if (then) then();
    });
}

void Service::Serve(const std::shared_ptr<Client>& client, ReadMessage message) {
    if (!client->requests.Take(options.limits.requests, options.clock())) return Close(*client);
    // This is on top of the one request just taken: at 16 KiB to a request, a message of 160 KiB
    // costs ten more.
    client->ChargeFor(message.bytes);
    Json fields;
    // `request` refers to `fields`, which is filled below and ends with this call, so handlers
    // that answer later must keep copies.
    Request request{client, fields, {}, std::move(message.readyValue)};
    try {
        fields = ParseJson(message.fields);
        request.answer = std::bind_front(&Service::Finish, this, client, request.Number("id"));
    } catch (const Refusal&) {
        return Close(*client);  // Without an id there is nothing to answer.
    }
    // Set before dispatching, because a handler may answer at once and `Finish` clears it again.
    client->isBusy = true;
    // Keeps earlier chat messages ahead of this answer, so that none arrives after its channel was left.
    chat.Flush(*client);
    try {
        Dispatch(request);
    } catch (const Refusal& refusal) {
        request.answer(refusal.status, {});
    } catch (const StorageError& error) {
        std::cerr << "A read failed: " << error.what() << '\n';
        request.answer(Status::StorageFailed, {});
    }
}

void Service::Dispatch(const Request& request) {
    const std::string& op = request.Text("op");
    if (op == "read") return tree.Read(request);
    if (op == "write") return tree.Write(request);
    if (op == "findName") return tree.FindName(request);
    if (op == "listen") return tree.Listen(request);
    if (op == "unlisten") return tree.Unlisten(request);
    if (op == "guest") return accounts.SignInAsGuest(request);
    if (op == "signIn") return accounts.SignIn(request);
    if (op == "resume") return accounts.Resume(request);
    if (op == "link") return accounts.Link(request);
    if (op == "signOut") return accounts.SignOut(request);
    if (op == "join") {
        // The name is checked here, against the tree that the chat has no access to; `Join` checks
        // the user id and the rest.
        Require(MayChatAs(request.client->userId, request.Text("sender"), store.tree), Status::NameTaken);
        return chat.Join(request);
    }
    if (op == "leave") return chat.Leave(request);
    if (op == "subscribe") return chat.Subscribe(request);
    if (op == "unsubscribe") return chat.Unsubscribe(request);
    if (op == "publish") return chat.Publish(request);
    // The last known operation, so anything else is refused here.
    Require(op == "sync", Status::Invalid);
    NoticeOutsideChanges([answer = request.answer] { answer(Status::Ok, {}); });
}

void Service::Finish(const std::shared_ptr<Client>& client, std::uint64_t id, Status status, std::string_view value) {
    // `value` is inserted as it stands and must be JSON text; an empty one becomes null.
    client->Send(MakeFrame(
        fmt::format(R"({{"id":{},"status":"{}","value":{}}})", id, Describe(status), value.empty() ? "null" : value)));
    // Large answers are charged like large requests, which delays the client's next ones.
    client->ChargeFor(value.size());
    client->isBusy = false;
    // Posted rather than called, so a long backlog neither nests calls nor keeps other clients
    // waiting.
    if (!client->backlog.empty()) post([this, client] { ServeBacklog(client); });
}

void Service::ServeBacklog(const std::shared_ptr<Client>& client) {
    // The client may have been closed since this was posted, which empties the backlog.
    if (client->backlog.empty()) return;
    ReadMessage message = std::move(client->backlog.front());
    client->backlog.pop_front();
    client->backlogBytes -= sizeof(ReadMessage) + message.bytes;
    Serve(client, std::move(message));
}

}  // namespace gw::server
