#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/online/protocol.hpp"
#include "platform/online/transport.hpp"

namespace gw::online {

/// The one link that accounts, database and chat share: it pairs answers with calls, times them out and reconnects.
/// Calls leave only at the end of `Poll` or in `Settle`, so no answer can come in the frame of its call.
class Connection {
public:
    using Json = nlohmann::json;
    using Reply = std::function<void(Status, Json& value)>;

    /// What a part of the client wants to hear. All but `onOpen` run inside `Poll`.
    struct Observer {
        /// A new link knows nothing. Calls made here go out before all that were waiting.
        std::function<void()> onOpen;
        std::function<void()> onLost;
        std::function<void(Json& event)> onEvent;
        /// Before the frame's answers and events.
        std::function<void()> onFrame;
        /// Whether to reconnect although no call is waiting.
        std::function<bool()> needsLink;
    };

    explicit Connection(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}

    void Observe(Observer observer) { observers.push_back(std::move(observer)); }

    void Call(Json request, Reply onDone = {});
    void Get(std::string path, Reply onDone);

    /// Ends a call that need not be sent, in a later frame like any other.
    void Fail(Status status, Reply onDone);

    void Poll(double now);

    /// Waits, for at most `patience` of real time, until all that was sent has been answered.
    void Settle(std::chrono::seconds patience);

    bool IsOpen() const { return link != 0; }
    double Now() const { return now; }
    Transport& GetTransport() { return *transport; }

private:
    struct Outgoing {
        int id;
        std::string text;
    };

    struct Pending {
        Reply onDone;
        int link = 0;  ///< 0 until sent. A GET's link has the number of its id.
        std::optional<double> deadline;
        bool isAwaited = false;
    };

    /// An answer, an event (no id), or the end of a link.
    struct Incoming {
        int link;
        int id;
        Status status;
        Json value;

        bool IsEnd() const { return id == 0 && status != Status::Ok; }
    };

    int Add(Reply onDone);
    void Flush();
    void OpenLink();
    void MarkSent(int id, int onLink);
    void Collect();
    Incoming Decode(const Arrival& arrival) const;
    void Deliver(Incoming& incoming);
    /// Hands an event to the observers, and each event of a batch in turn.
    void Announce(Json& event);
    void Finish(int id, Status status, Json value = {});
    void DropLink(Status reason);
    void ExpireCalls();

    std::unique_ptr<Transport> transport;
    std::vector<Observer> observers;
    double now = 0;
    int lastNumber = 0;
    int link = 0;
    double reopenTime = 0;
    std::map<int, Pending> pending;
    std::vector<Outgoing> waitingCalls;
    std::vector<Outgoing> waitingGets;
    std::vector<Incoming> waitingFailures;
    std::vector<Incoming> ready;
};

}  // namespace gw::online
