/*
 * Runs queued jobs one at a time, in order, on a single thread that sleeps while the queue is
 * empty.
 */
#include "server/service/worker.hpp"

namespace gw::server {

Worker::Worker() : thread([this] { Loop(); }) {}

Worker::~Worker() {
    // Set by a job on the worker's own thread, so jobs queued earlier still run before the loop
    // can end.
    Run([this] { isStopping = true; });
    thread.join();
}

void Worker::Run(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
}

std::size_t Worker::Backlog() {
    const std::lock_guard lock(mutex);
    return jobs.size();
}

Post Worker::Poster() {
    return [this](std::function<void()> job) { Run(std::move(job)); };
}

void Worker::Loop() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return isStopping || !jobs.empty(); });
        if (jobs.empty()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Released first, so that a job may itself call `Run`.
        lock.unlock();
        job();
    }
}

}  // namespace gw::server
