#include "server/service/write_queue.hpp"

#include <iostream>
#include <utility>

#include <pthread.h>

namespace gw::server {
namespace {

/// The records whose device and name the writer keeps: some hundreds of bytes each, for more players than a server
/// has online at once.
constexpr std::size_t keptMarks = 50'000;

}  // namespace

WriteQueue::WriteQueue(const std::filesystem::path& dataFolder, Durability durability, Post post)
    : store(dataFolder, durability, Checkpoints::Apart), post(std::move(post)) {
    store.tree.KeepMarks(keptMarks);
    thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "writer");
        Loop();
    });
}

WriteQueue::~WriteQueue() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    wake.notify_one();
    thread.join();
}

void WriteQueue::Add(Apply apply, std::function<void(Status)> onDone) {
    {
        const std::lock_guard lock(mutex);
        waiting.push_back({std::move(apply), std::move(onDone)});
        ++addedCount;
    }
    wake.notify_one();
}

void WriteQueue::Commit() {
    {
        std::unique_lock lock(mutex);
        committed.wait(lock, [this, added = addedCount] { return doneCount >= added; });
    }
    Answer();
}

void WriteQueue::AskWhetherChangedElsewhere(std::function<void(bool)> onAnswer) {
    {
        const std::lock_guard lock(mutex);
        askers.push_back(std::move(onAnswer));
    }
    wake.notify_one();
}

void WriteQueue::Loop() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return isStopping || !waiting.empty() || !askers.empty(); });
        if (waiting.empty() && askers.empty()) return;
        std::vector<Write> group = std::exchange(waiting, {});
        const std::vector<std::function<void(bool)>> asked = std::exchange(askers, {});
        lock.unlock();

        if (!asked.empty()) {
            bool isChanged = false;
            try {
                isChanged = store.WasChangedElsewhere();
            } catch (const StorageError&) {
                // The next question looks again.
            }
            for (const auto& onAnswer : asked) post([onAnswer, isChanged] { onAnswer(isChanged); });
        }
        if (group.empty()) continue;
        CommitGroup(group);
        lock.lock();
        doneCount += std::ssize(group);
        std::ranges::move(group, std::back_inserter(done));
        lock.unlock();
        committed.notify_all();
        post([this] { Answer(); });
    }
}

void WriteQueue::CommitGroup(std::vector<Write>& group) {
    try {
        store.sql.Transact([&] {
            store.tree.ForgetMarksIfChangedElsewhere();
            for (Write& write : group) {
                try {
                    write.apply(store);
                } catch (const Refusal& refusal) {
                    write.status = refusal.status;
                }
            }
        });
        isFailing = false;
        writeCount += std::ssize(group);
        ++commitCount;
    } catch (const StorageError& error) {
        // The group was rolled back, and what it stored of the records with it.
        store.tree.ForgetMarks();
        if (!std::exchange(isFailing, true)) std::cerr << "Writes are failing: " << error.what() << '\n';
        for (Write& write : group) write.status = Status::StorageFailed;
    }
}

/// On the serving thread, in the order of the commits.
void WriteQueue::Answer() {
    std::vector<Write> answered;
    {
        const std::lock_guard lock(mutex);
        answered = std::exchange(done, {});
    }
    for (const Write& write : answered) write.onDone(write.status);
    // The records are freed here, once all are answered, and not between the writer's commits: each was made by a
    // socket thread, and freeing it could wait for that thread's allocator.
}

}  // namespace gw::server
