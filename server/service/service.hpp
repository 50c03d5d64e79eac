#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/service/account_service.hpp"
#include "server/service/chat_service.hpp"
#include "server/service/tree_service.hpp"
#include "server/storage/store.hpp"

namespace gw::server {

/// Time, accounts, database and chat, apart from any network. It lives on one thread, the one `post` leads to.
class Service {
public:
    /// Opens and seeds the database. Throws if it cannot.
    Service(ServiceOptions options, Post post);
    ~Service();

    /// The peer is used until `Close`. `address` is empty for the server's own machine.
    std::shared_ptr<Client> Open(Peer& peer, std::string address);

    /// Serves one message, whatever it holds.
    void Receive(const std::shared_ptr<Client>& client, std::string_view message) {
        Receive(client, ReadMessage::From(message));
    }
    /// The same, for a message read on another thread.
    void Receive(const std::shared_ptr<Client>& client, ReadMessage message);

    /// Must be called for every client that was opened. A second call does nothing.
    void Close(Client& client);

    /// The body for an HTTP GET; nothing for an unknown path.
    std::optional<std::string> Get(std::string_view path) const;

    /// Lets listeners hear what the operator has changed from outside, soon after the call, and then runs `then`.
    void NoticeOutsideChanges(std::function<void()> then = {});

    /// Commits and answers the writes that are waiting, before it returns.
    void Commit() { writes.Commit(); }

    /// How many writes the commits have held so far, in a line; callable from any thread.
    std::string Tally() const;

private:
    void Serve(const std::shared_ptr<Client>& client, ReadMessage message);
    void Dispatch(const Request& request);
    void Finish(const std::shared_ptr<Client>& client, std::uint64_t id, Status status, std::string_view value);
    void ServeBacklog(const std::shared_ptr<Client>& client);

    ServiceOptions options;
    /// Jobs that were posted hold this weakly, and do nothing once the service is gone.
    std::shared_ptr<void> lifetime = std::make_shared<char>();
    Post post;
    Store store;
    WriteQueue writes;
    TreeService tree;
    ChatService chat;
    AccountService accounts;
};

}  // namespace gw::server
