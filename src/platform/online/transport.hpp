#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace gw::online {

/// Something that came in on a link.
struct Arrival {
    int link;
    bool isEnd;        ///< The link failed or was lost.
    std::string text;  ///< A message, a body, or what went wrong.
};

/// Carries arrivals from a transport's thread to the caller's.
class Inbox {
public:
    void Put(Arrival arrival) {
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::move(arrival));
        arrived.notify_one();
    }

    std::vector<Arrival> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(arrivals, {});
    }

    /// False when there is still nothing at the deadline.
    bool Wait(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return arrived.wait_until(lock, deadline, [this] { return !arrivals.empty(); });
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Arrival> arrivals;
};

/// A way to reach the services. The caller numbers the links. No call waits; all results come through `inbox`.
class Transport {
public:
    virtual ~Transport() = default;

    /// Begins a link for messages. They can be sent at once, and wait until it is up.
    virtual void Open(int link) = 0;
    virtual void Send(int link, std::string message) = 0;
    virtual void Close(int link) = 0;

    /// An HTTP GET on a link of its own, which gives one arrival.
    virtual void Get(int link, std::string path) = 0;

    Inbox inbox;
};

}  // namespace gw::online
