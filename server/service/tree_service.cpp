#include "server/service/tree_service.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/service/access_rules.hpp"

namespace gw::server {
namespace {

constexpr std::size_t maxListenersPerClient = 16;

std::size_t Hash(const std::string& value) {
    return std::hash<std::string>()(value);
}

bool StartsWith(PathView path, PathView start) {
    return path.size() >= start.size() && std::ranges::equal(path.first(start.size()), start);
}

/// Charges a client for what is fetched while it lives: asking for one key of a huge record is not cheap.
class Meter {
public:
    Meter(const TreeStore& tree, Client& client) : tree(tree), client(client), start(tree.BytesFetched()) {}
    ~Meter() { client.ChargeFor(tree.BytesFetched() - start); }

private:
    const TreeStore& tree;
    Client& client;
    std::size_t start;
};

}  // namespace

void TreeService::Read(const Request& request) {
    const Meter meter(tree, *request.client);
    const Path path = ParsePath(request.Text("path"));
    const ReadAccess access = CheckRead(request.client->userId, path);
    Require(access != ReadAccess::None, Status::Denied);
    if (access == ReadAccess::Full) return request.Succeed(tree.Read(path));
    const Json part = PublicPart(ParseJson(tree.Read(PathView(path).first(documentDepth))));
    const Json* node = Find(part, PathView(path).subspan(documentDepth));
    request.Succeed(node ? ToText(*node) : "null");
}

void TreeService::Write(const Request& request) {
    Require(request.readyValue || request.fields.contains("value"), Status::Invalid);
    const Path path = ParsePath(request.Text("path"));
    const bool isReady = request.readyValue && path.size() == documentDepth;
    Json& value = request.fields["value"];
    if (request.readyValue && !isReady) value = ParseJson(request.readyValue->body);
    Require(MayWrite(request.UserId(), path, value), Status::Denied);
    // What the write fetches on the writer's thread is charged once it is answered.
    const auto fetched = std::make_shared<std::size_t>();
    writes.Add(
        [fetched, apply = isReady ? PrepareRecord(request.UserId(), path, std::move(*request.readyValue))
                                  : PrepareWrite(request.UserId(), path, std::move(value))](Store& store) {
            const std::size_t start = store.tree.BytesFetched();
            apply(store.tree);
            *fetched = store.tree.BytesFetched() - start;
        },
        [this, path, fetched, client = request.client, answer = request.answer](Status status) {
            client->ChargeFor(*fetched);
            const Meter meter(tree, *client);
            if (status == Status::Ok) Refresh(path);
            answer(status, {});
        });
}

/// The value waits for its commit as text: a queue of parsed records would be large, and slow to walk once cold.
TreeService::Apply TreeService::PrepareWrite(const std::string& userId, const Path& path, Json value) {
    if (path.size() > documentDepth) {
        return [userId, path, text = ToText(value)](TreeStore& tree) {
            const Document document = tree.Merge(path, ParseJson(text), online::maxRequestBytes);
            CheckAgainstStored(userId, path, document, tree);
            tree.Write(path[0], path[1], document);
        };
    }
    return PrepareRecord(userId, path, Document::From(std::move(value), online::maxRequestBytes));
}

TreeService::Apply TreeService::PrepareRecord(const std::string& userId, const Path& path, Document document) {
    return [userId, path, record = std::move(document)](TreeStore& tree) {
        const std::optional<StoredMarks> stored = tree.MarksOf(path[0], path[1]);
        Require(IsFromOwningDevice(stored, record), Status::OtherDevice);
        // Most saves keep the name, which is then the player's own and needs no look through the others'.
        const bool isNameStored = stored && stored->userName == record.userName;
        CheckAgainstStored(userId, path, record, tree, isNameStored);
        tree.Write(path[0], path[1], record, isNameStored);
    };
}

void TreeService::FindName(const Request& request) {
    Require(!request.client->userId.empty(), Status::Denied);
    request.Succeed(tree.UserNameExists(request.Text("name"), request.client->userId) ? "true" : "false");
}

void TreeService::Listen(const Request& request) {
    Client& client = *request.client;
    const Meter meter(tree, client);
    const Path path = ParsePath(request.Text("path"));
    const std::uint64_t key = request.Number("key");
    Require(CheckRead(client.userId, path) == ReadAccess::Full, Status::Denied);
    auto& own = listenersByClient[&client];
    Require(own.size() < maxListenersPerClient && !own.contains(key), Status::Invalid);

    const std::string value = tree.Read(path);
    own[key] = path;
    // An older watch keeps its hash: it may have a change by the operator still to report.
    watches.try_emplace(path, Watch{Hash(value)}).first->second.listeners.emplace(&client, key);
    request.Succeed(value);
}

void TreeService::Unlisten(const Request& request) {
    if (const auto listener = listenersByClient[request.client.get()].extract(request.Number("key"))) {
        Remove(*request.client, listener.key(), listener.mapped());
    }
    request.Succeed();
}

void TreeService::Refresh(PathView written) {
    // A write can change anything in its document, and the node above that.
    const Path document(written.begin(), written.begin() + std::min(written.size(), documentDepth));
    for (auto it = watches.lower_bound(document); it != watches.end() && StartsWith(it->first, document); ++it) {
        Report(it->first, it->second);
    }
    if (document.size() < documentDepth) return;
    if (const auto above = watches.find({document[0]}); above != watches.end()) Report(above->first, above->second);
}

void TreeService::Report(const Path& path, Watch& watch) {
    try {
        const std::string value = tree.Read(path);
        if (std::exchange(watch.valueHash, Hash(value)) == Hash(value)) return;
        for (const auto& [client, key] : watch.listeners) {
            // The client may have signed out since it began to listen.
            if (CheckRead(client->userId, path) != ReadAccess::Full) continue;
            client->Send(MakeFrame(fmt::format(R"({{"event":"value","key":{},"value":{}}})", key, value)));
        }
    } catch (const std::runtime_error&) {
        // The value cannot be read now. Its listeners hear of it at the next refresh that can.
    }
}

void TreeService::Forget(Client& client) {
    if (const auto own = listenersByClient.extract(&client)) {
        for (const auto& [key, path] : own.mapped()) Remove(client, key, path);
    }
}

void TreeService::Remove(Client& client, std::uint64_t key, const Path& path) {
    const auto watch = watches.find(path);
    watch->second.listeners.erase({&client, key});
    if (watch->second.listeners.empty()) watches.erase(watch);
}

}  // namespace gw::server
