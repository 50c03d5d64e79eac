#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/service/worker.hpp"
#include "server/storage/refusal.hpp"
#include "server/storage/store.hpp"

namespace gw::server {

/// Groups writes and commits them on a thread of its own, through a connection of its own: all that arrive while the
/// disk is busy with one commit share the next, and the serving thread never waits for the disk. A write is answered
/// once its group is durable, and other connections see nothing of it before then.
class WriteQueue {
public:
    /// Runs inside the transaction, on the writer's thread, and may throw a `Refusal`. It must touch nothing but the
    /// store it is given.
    using Apply = std::function<void(Store&)>;

    WriteQueue(const std::filesystem::path& dataFolder, Durability durability, Post post);
    /// Commits what is waiting. Its answers are posted, and are lost if nothing runs them.
    ~WriteQueue();

    /// `onDone` is posted after the commit.
    void Add(Apply apply, std::function<void(Status)> onDone);

    /// Waits until all that was added is committed, and answers it before returning.
    void Commit();

    /// Posts to `onAnswer` whether another process has written to the file since the last time it was asked.
    void AskWhetherChangedElsewhere(std::function<void(bool)> onAnswer);

    /// Writes that were applied, refused ones included, and the commits that held them.
    std::int64_t WriteCount() const { return writeCount; }
    std::int64_t CommitCount() const { return commitCount; }

private:
    struct Write {
        Apply apply;
        std::function<void(Status)> onDone;
        Status status = Status::Ok;
    };

    void Loop();
    void CommitGroup(std::vector<Write>& group);
    void Answer();

    Store store;
    Post post;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable committed;
    std::vector<Write> waiting;
    std::vector<std::function<void(bool)>> askers;
    /// Committed writes whose answers have not been given.
    std::vector<Write> done;
    std::int64_t addedCount = 0;
    std::int64_t doneCount = 0;
    bool isStopping = false;
    bool isFailing = false;
    std::atomic<std::int64_t> writeCount = 0;
    std::atomic<std::int64_t> commitCount = 0;
    std::thread thread;
};

}  // namespace gw::server
