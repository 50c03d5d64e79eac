#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace gw::server {

/// Queues a job for some thread. Callable from any thread; the job never runs inside the call.
using Post = std::function<void(std::function<void()>)>;

/// Posts a job and waits for what it returns or throws.
template <class Job>
auto PostAndWait(const Post& post, Job job) {
    const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    post([task] { (*task)(); });
    return result.get();
}

/// A thread that runs jobs in order. Destruction waits for all of them.
class Worker {
public:
    Worker();
    ~Worker();

    void Run(std::function<void()> job);

    /// How many jobs have not begun.
    std::size_t Backlog();

    Post Poster();

private:
    void Loop();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace gw::server
