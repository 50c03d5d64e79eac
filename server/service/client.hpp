#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "server/service/rate_limiter.hpp"
#include "server/storage/refusal.hpp"
#include "server/storage/tree_store.hpp"

namespace gw::server {

/// One outgoing message, shared by all who get it.
using Frame = std::shared_ptr<const std::string>;

inline Frame MakeFrame(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// A request as read from its text, which touches nothing of the service: the socket threads, which are many, do it
/// for the one serving thread. For a save it is most of the work.
struct ReadMessage {
    /// Checks a value in normal form without building it, and keeps the rest to be parsed. Reads nothing of a text
    /// longer than a request may be.
    static ReadMessage From(std::string_view message);

    /// Of the whole text.
    std::size_t bytes = 0;
    /// The text of the fields, all but the value when that came ready.
    std::string fields;
    /// The field "value", when it came ready to be stored.
    std::optional<Document> readyValue;
};

/// The far end of a connection. Neither call may call back into the service.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Send(Frame frame) = 0;
    /// An event that may share a message with the events next to it.
    virtual void Deliver(Frame event) { Send(std::move(event)); }
    virtual void Close() = 0;
};

/// One connection, as the service knows it.
struct Client {
    Peer* peer = nullptr;  ///< Null once the connection has ended.
    std::string address;   ///< Empty for the server's own machine.
    std::string userId;    ///< Empty until signed in.

    /// A client's requests are served one at a time, so each sees the effect of those before it.
    bool isBusy = false;
    std::list<ReadMessage> backlog;
    std::size_t backlogBytes = 0;
    Allowance requests;

    /// Counts bytes handled on this client's behalf against its allowance of requests.
    void ChargeFor(std::size_t bytes) { requests.Charge(bytes / (16.0 * 1024)); }

    void Send(Frame frame) const {
        if (peer) peer->Send(std::move(frame));
    }

    void Deliver(Frame event) const {
        if (peer) peer->Deliver(std::move(event));
    }
};

/// Sends a request's one answer: a status, and with `Ok` a value as JSON text.
using Answer = std::function<void(Status, std::string_view value)>;

/// A request being served. Its handler throws a `Refusal` or sees to it that `answer` is called.
struct Request {
    std::shared_ptr<Client> client;
    Json& fields;
    Answer answer;
    /// Stands for the field "value" when that came ready to be stored. A handler may take it.
    mutable std::optional<Document> readyValue;

    /// These refuse a field that is missing or of another type.
    const std::string& Text(std::string_view name) const;
    std::uint64_t Number(std::string_view name) const;

    /// Refuses a client that is not signed in.
    const std::string& UserId() const;

    void Succeed(std::string_view value = {}) const { answer(Status::Ok, value); }
};

}  // namespace gw::server
