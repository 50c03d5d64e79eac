/*
 * Declares a transport that is also the control of its own service, with a single worker between
 * the callers and that service. What the service sends to a link goes into the inbox, from which
 * the owner of the transport takes it.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/online/services.hpp"
#include "platform/online/transport.hpp"
#include "server/service/service.hpp"

namespace gw::online {

/// Runs the server's own service code on a thread of this process. It opens no socket.
class EmbeddedTransport final : public Transport, public EmbeddedControl {
public:
    explicit EmbeddedTransport(server::ServiceOptions options);
    ~EmbeddedTransport() override;

    void Open(int link) override;
    void Send(int link, std::string message) override;
    void Close(int link) override;
    void Get(int link, std::string path) override;

    Snapshot Get(std::string_view path) override;
    void Set(std::string_view path, std::string_view json) override;
    void SetRunning(bool running) override;
    std::optional<std::string> DamagedShippedFile() override;

private:
    // The service's way back to one link: a frame is copied into the inbox as a message, and a
    // close is put there as the link's end.
    struct Link final : server::Peer {
        Link(Inbox& inbox, int number) : inbox(inbox), number(number) {}
        void Send(server::Frame frame) override { inbox.Put({number, false, *frame}); }
        void Close() override { inbox.Put({number, true, "closed"}); }

        Inbox& inbox;
        int number;
        std::shared_ptr<server::Client> client;
    };

    bool Start();
    void Stop();
    server::Store OpenStore();

    server::ServiceOptions options;
    // These belong to the worker's thread.
    bool shouldRun = true;
    // Why the last `Start` failed; given as the error text of each link refused meanwhile.
    std::string failure;
    std::unique_ptr<server::Service> service;
    std::map<int, Link> links;
    // Declared last, so that it is built after everything its tasks use and destroyed before it.
    server::Worker worker;
};

}  // namespace gw::online
