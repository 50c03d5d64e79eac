#include "server/service/write_queue.hpp"

#include <iostream>
#include <utility>

namespace gw::server {

void WriteQueue::Add(std::function<void()> apply, std::function<void(Status)> onDone) {
    if (waiting.empty()) post([this] { Commit(); });
    waiting.push_back({std::move(apply), std::move(onDone)});
}

void WriteQueue::Commit() {
    if (waiting.empty()) return;
    std::vector<Write> group = std::exchange(waiting, {});
    try {
        sql.Transact([&] { Apply(group); });
        isFailing = false;
        writeCount += std::ssize(group);
        ++commitCount;
    } catch (const StorageError& error) {
        if (!std::exchange(isFailing, true)) std::cerr << "Writes are failing: " << error.what() << '\n';
        for (Write& write : group) write.status = Status::StorageFailed;
    }
    for (const Write& write : group) write.onDone(write.status);
}

void WriteQueue::Apply(std::vector<Write>& group) {
    for (Write& write : group) {
        try {
            write.apply();
        } catch (const Refusal& refusal) {
            write.status = refusal.status;
        }
    }
}

}  // namespace gw::server
