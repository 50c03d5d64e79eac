/*
 * Carries links to a service in this process by posting each operation to one worker, which alone
 * touches the service, the links and the failure text. Link operations return at once and answer
 * through the inbox, while the control calls wait for the worker. `Start` may be called repeatedly
 * and creates the service only when there is none; `Stop` takes it down along with its links.
 */
#include "platform/online/embedded_transport.hpp"

#include <future>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/device/files.hpp"
#include "server/storage/seed.hpp"

namespace gw::online {
namespace {

/// There is no operator to mend a damaged database, and the player's game is in the local save too.
std::unique_ptr<server::Service> MakeService(const server::ServiceOptions& options, server::Worker& worker) {
    // Damaged storage is moved aside and the service is made once more on the emptied place. If it
    // cannot be moved, the first error goes on to `Start`, as does an error from the second
    // attempt.
    try {
        return std::make_unique<server::Service>(options, worker.Poster());
    } catch (const server::DamagedStorage&) {
        if (!device::SetAside(options.dataFolder)) throw;
        return std::make_unique<server::Service>(options, worker.Poster());
    }
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(server::ServiceOptions options) : options(std::move(options)) {
    worker.Run([this] { Start(); });
}

EmbeddedTransport::~EmbeddedTransport() {
    // Waits, so that the service is gone before the members its tasks use are destroyed.
    server::PostAndWait(worker.Poster(), [this] { Stop(); });
}

void EmbeddedTransport::Open(int link) {
    worker.Run([this, link] {
        if (!Start()) return inbox.Put({link, true, failure});
        // A map element keeps its address while others come and go, so the service can be given a
        // reference to it as its peer.
        Link& opened = links.try_emplace(link, inbox, link).first->second;
        opened.client = service->Open(opened, "");
    });
}

void EmbeddedTransport::Send(int link, std::string message) {
    worker.Run([this, link, message = std::move(message)] {
        if (const auto found = links.find(link); found != links.end()) service->Receive(found->second.client, message);
    });
}

void EmbeddedTransport::Close(int link) {
    worker.Run([this, link] {
        // Extracting removes the link from the map but keeps the object alive until the service
        // has closed its client.
        if (const auto found = links.extract(link)) service->Close(*found.mapped().client);
    });
}

void EmbeddedTransport::Get(int link, std::string path) {
    worker.Run([this, link, path] {
        if (!Start()) return inbox.Put({link, true, failure});
        const std::optional<std::string> body = service->Get(path);
        // A missing body is a failure with the same text that the remote transport gives for a
        // 404.
        inbox.Put({link, !body, body.value_or("HTTP 404")});
    });
}

Snapshot EmbeddedTransport::Get(std::string_view path) {
    // Reads the storage directly and not through the service, so it also works while the service
    // is down.
    return server::PostAndWait(worker.Poster(), [&] { return Snapshot(nlohmann::json::parse(OpenStore().Get(path))); });
}

void EmbeddedTransport::Set(std::string_view path, std::string_view json) {
    // Returns once the listeners have heard, which happens on this worker after the set.
    std::promise<void> heard;
    // There are two waits: this one for the write, and the one below for the listeners. If the
    // write throws, the second is not reached.
    server::PostAndWait(worker.Poster(), [&] {
        OpenStore().Set(path, json);
        // Without a service there are no listeners to wait for.
        if (!service) return heard.set_value();
        service->NoticeOutsideChanges([&heard] { heard.set_value(); });
    });
    heard.get_future().wait();
}

void EmbeddedTransport::SetRunning(bool running) {
    server::PostAndWait(worker.Poster(), [&] {
        shouldRun = running;
        // `Start` returns false at once when `shouldRun` is false. If it fails for another reason
        // there is no service, and `Stop` does nothing.
        if (!Start()) Stop();
    });
}

std::optional<std::string> EmbeddedTransport::DamagedShippedFile() {
    try {
        server::CheckSeed(options.assetsFolder);
        return std::nullopt;
    } catch (const std::exception& error) {
        std::cerr << "goldwall: " << server::seedFileName << " cannot be used: " << error.what() << '\n';
        return std::string(server::seedFileName);
    }
}

/// Tried again at each new link, so that a disk which was full at first does not need a restart of the game.
bool EmbeddedTransport::Start() {
    // Keeps a later `Open` or `Get` from bringing back services that were switched off.
    if (!shouldRun) {
        failure = "the services are down";
        return false;
    }
    try {
        if (!service) service = MakeService(options, worker);
    } catch (const std::exception& error) {
        // Logs only when the reason differs from the last one, so that repeated attempts on a full
        // disk print one line.
        if (std::exchange(failure, error.what()) != error.what()) {
            std::cerr << "The services in " << options.dataFolder << " cannot start: " << failure << '\n';
        }
    }
    return service != nullptr;
}

void EmbeddedTransport::Stop() {
    if (!service) return;
    // Commits while the service is whole, then closes the clients while their links still exist,
    // and destroys the service last.
    service->Commit();
    for (auto& [number, link] : links) service->Close(*link.client);
    links.clear();
    service.reset();
}

server::Store EmbeddedTransport::OpenStore() {
    return server::Store(options.dataFolder, options.CommitDurability());
}

}  // namespace gw::online
