/*
 * Turns reads, writes and listening into JSON requests on a shared `Connection`, and hands the
 * answers back as snapshots. The caller owns each watch, while the map here holds only weak
 * pointers under integer keys. Both the answer to a listen request and later "value" events end in
 * `Report`, which drops repeats. The watches are registered again whenever the connection opens,
 * and ended ones are swept out on the connection's frame hook or at the next `Listen`.
 */
#include "platform/online/database.hpp"

#include "platform/online/connection.hpp"
#include "platform/online/fields.hpp"
#include "server/storage/refusal.hpp"
#include "server/storage/tree.hpp"

namespace gw::online {

using Json = nlohmann::json;

struct Database::Watch {
    std::string path;
    ReadCallback onValue;
    std::shared_ptr<bool> ended;
    std::optional<Snapshot> lastValue;

    // Only the flag is raised here. The expired entry stays in `watches` until `DropEndedWatches`
    // runs.
    ~Watch() { *ended = true; }
};

Database::Database(Connection& connection) : connection(connection) {
    connection.Observe({
        .onOpen =
            [this] {
                for (const auto& [key, watch] : watches) Register(key);
            },
        .onEvent =
            [this](Json& event) {
                // `TextField` accepts an event that is no object, so testing it first keeps
                // `event["key"]` from throwing on one. A missing key becomes null and is ignored.
                if (TextField(event, "event") != "value" || !event["key"].is_number_integer()) return;
                Report(event["key"], Status::Ok, Snapshot(std::move(event["value"])));
            },
        .onFrame = [this] { DropEndedWatches(); },
        .needsLink = [this] { return !watches.empty(); },
    });
}

void Database::Read(std::string_view path, ReadCallback onDone) {
    connection.Call({{"op", "read"}, {"path", path}}, [onDone = std::move(onDone)](Status status, Json& value) {
        onDone(status, Snapshot(std::move(value)));
    });
}

void Database::SetText(std::string_view path, std::string_view text, WriteCallback onDone) {
    // Quoted as JSON first, so that a text such as 12 or null is stored as text and not parsed as
    // a number or a removal.
    SetJson(path, server::ToText(text), std::move(onDone));
}

void Database::SetJson(std::string_view path, std::string_view json, WriteCallback onDone) {
    const auto reply = [onDone = std::move(onDone)](Status status, Json&) {
        if (onDone) onDone(status);
    };
    Json request{{"op", "write"}, {"path", path}};
    try {
        request["value"] = server::ParseJson(json);
        // The server would do it otherwise, at several times the cost of the rest of a save.
        server::Normalize(request["value"], 0);
    } catch (const server::Refusal& refusal) {
        // A value refused here is never sent; the callback gets the refusal's status through the
        // connection.
        return connection.Fail(refusal.status, reply);
    }
    connection.Call(std::move(request), reply);
}

void Database::UserNameExists(std::string_view name, std::function<void(Status, bool exists)> onDone) {
    connection.Call({{"op", "findName"}, {"name", name}},
                    [onDone = std::move(onDone)](Status status, Json& exists) { onDone(status, exists == true); });
}

Database::Listener Database::Listen(std::string_view path, ReadCallback onValue) {
    DropEndedWatches();
    const auto watch = std::make_shared<Watch>(std::string(path), std::move(onValue), anyEnded);
    // Keys count up and are not reused, so a late answer for an ended watch cannot reach a newer
    // one.
    watches[++lastKey] = watch;
    // On a closed connection `onOpen` registers the watch later.
    if (connection.IsOpen()) Register(lastKey);
    return watch;
}

void Database::Register(int key) {
    const std::shared_ptr<Watch> watch = watches.at(key).lock();
    if (!watch) return;
    // Captures the key and not the watch, since a pending request that held the watch would keep
    // it listening after its owner let go.
    connection.Call({{"op", "listen"}, {"path", watch->path}, {"key", key}}, [this, key](Status status, Json& value) {
        if (status != Status::Unreachable && status != Status::TimedOut)
            Report(key, status, Snapshot(std::move(value)));
    });
}

void Database::Report(int key, Status status, const Snapshot& value) {
    const auto found = watches.find(key);
    // The locked pointer keeps the watch, and the callback inside it, alive even if that callback
    // resets its own listener.
    const std::shared_ptr<Watch> watch = found == watches.end() ? nullptr : found->second.lock();
    if (!watch) return;
    if (status == Status::Ok) {
        // Each new link repeats the current value.
        if (watch->lastValue && watch->lastValue->Json() == value.Json()) return;
        watch->lastValue = value;
    }
    watch->onValue(status, value);
}

void Database::DropEndedWatches() {
    // Lowered before the sweep, so that a watch ending from then on raises it again for the next
    // one.
    if (!std::exchange(*anyEnded, false)) return;
    std::erase_if(watches, [this](const auto& entry) {
        if (!entry.second.expired()) return false;
        if (connection.IsOpen()) connection.Call({{"op", "unlisten"}, {"key", entry.first}});
        return true;
    });
}

}  // namespace gw::online
