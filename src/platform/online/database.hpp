#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/online/protocol.hpp"
#include "platform/online/snapshot.hpp"

namespace gw::online {

class Connection;

/// The server's JSON tree. A path is keys joined by "/", as in "Users/<id>/lastDeviceID". Calls take effect in order.
class Database {
    struct Watch;

public:
    using ReadCallback = std::function<void(Status, const Snapshot&)>;
    using WriteCallback = std::function<void(Status)>;

    /// Listening ends when this is reset, replaced or destroyed, which its own callback may do.
    using Listener = std::shared_ptr<Watch>;

    explicit Database(Connection& connection);

    /// A missing node is a successful read of a snapshot that does not exist.
    void Read(std::string_view path, ReadCallback onDone);

    /// Writes one text value. `Status::Ok` means that it is on the server's disk.
    void SetText(std::string_view path, std::string_view text, WriteCallback onDone = {});

    /// Replaces a node and all below it. Nulls and empty lists leave no node.
    void SetJson(std::string_view path, std::string_view json, WriteCallback onDone = {});

    /// Whether any record under "Users" has exactly this "userName".
    void UserNameExists(std::string_view name, std::function<void(Status, bool exists)> onDone);

    /// Reports the current value, then every change, also one made while the connection was down.
    /// A refusal is reported as an error; a lost connection is not.
    [[nodiscard]] Listener Listen(std::string_view path, ReadCallback onValue);

private:
    void Register(int key);
    void Report(int key, Status status, const Snapshot& value);
    void DropEndedWatches();

    Connection& connection;
    std::map<int, std::weak_ptr<Watch>> watches;
    /// Raised by a watch as it ends, so that a frame in which none has ended looks at none. Shared, as a listener may
    /// outlive the database.
    std::shared_ptr<bool> anyEnded = std::make_shared<bool>(false);
    int lastKey = 0;
};

}  // namespace gw::online
