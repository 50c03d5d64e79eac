/*
 * These tests hold the service to its allowances for each remote address, with no network and a
 * clock moved by hand. A request goes in through Call, which then runs the jobs that the service
 * posts until the Remote has a status to return. The service posts from whatever thread it likes,
 * so the job queue is guarded by a mutex, while the jobs themselves run on the test's own thread.
 */
#include <condition_variable>
#include <deque>
#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/service/service.hpp"
#include "support/online_player.hpp"
#include "support/temp_folder.hpp"

namespace gw::server {
namespace {

/// One connection from a machine elsewhere, which hears only its answers' statuses.
struct Remote final : Peer {
    void Send(Frame frame) override { statuses.push_back(Json::parse(*frame)["status"]); }
    // A close counts as an answer too, so Call returns "closed" instead of waiting for a status.
    void Close() override { statuses.push_back("closed"); }

    std::deque<std::string> statuses;
};

/// The service on the test's own thread, with a clock that stands still unless moved.
class ServiceLimits : public testing::Test {
protected:
    /// Runs what the request posts, such as its commit, until it is answered.
    std::string Call(const std::shared_ptr<Client>& client, Remote& remote, Json request) {
        request["id"] = 1;
        service.Receive(client, request.dump());
        while (remote.statuses.empty()) {
            std::unique_lock lock(mutex);
            // These twenty seconds are real time, not the clock that the test moves.
            if (!posted.wait_for(lock, std::chrono::seconds(20), [this] { return !jobs.empty(); })) return "unanswered";
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // The lock is given up before the job runs, because a job may post another, and
            // posting takes the same mutex.
            lock.unlock();
            job();
        }
        const std::string status = remote.statuses.front();
        remote.statuses.pop_front();
        return status;
    }

    TempFolder folder;
    Time now = std::chrono::sys_days(std::chrono::year(2027) / 1 / 1);
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;
    // Declared last, the service is destroyed first, while the clock, queue, mutex and folder that
    // it uses still exist.
    Service service{{.dataFolder = folder.Path(),
                     .assetsFolder = online::testAssets,
                     .clock = [this] { return now; },
                     .quickAndUnsafe = true},
                    [this](std::function<void()> job) {
                        const std::lock_guard lock(mutex);
                        jobs.push_back(std::move(job));
                        posted.notify_one();
                    }};
};

TEST_F(ServiceLimits, AnotherMachineMakesFewGuestsAndGuessesFewPasswords) {
    Remote near, far, farther;
    const std::shared_ptr<Client> own = service.Open(near, "");
    const std::shared_ptr<Client> away = service.Open(far, "192.0.2.1");
    const std::shared_ptr<Client> elsewhere = service.Open(farther, "198.51.100.7");

    // The clock stands still here, so nothing is regained between calls: guests 0 to 29 pass and
    // the next is refused. Twenty seconds later there is room for another.
    for (int guest = 0; guest < 30; ++guest) ASSERT_EQ(Call(away, far, {{"op", "guest"}}), "ok") << guest;
    EXPECT_EQ(Call(away, far, {{"op", "guest"}}), "rate limited");
    EXPECT_EQ(Call(elsewhere, farther, {{"op", "guest"}}), "ok");
    // An empty address, as a connection of this machine has, is not held to the thirty.
    for (int guest = 0; guest < 40; ++guest) ASSERT_EQ(Call(own, near, {{"op", "guest"}}), "ok") << guest;
    now += std::chrono::seconds(20);
    EXPECT_EQ(Call(away, far, {{"op", "guest"}}), "ok");

    // Each name is new, so only the allowance of the address can stop them.
    const auto guess = [&](int name) {
        return Call(away, far, {{"op", "signIn"}, {"name", "player" + std::to_string(name)}, {"password", "12345678"}});
    };
    for (int name = 0; name < 20; ++name) ASSERT_EQ(guess(name), "wrong credential") << name;
    EXPECT_EQ(guess(20), "rate limited");
    EXPECT_EQ(Call(elsewhere, farther, {{"op", "signIn"}, {"name", "player20"}, {"password", "12345678"}}),
              "wrong credential");
    now += std::chrono::seconds(3);
    EXPECT_EQ(guess(21), "wrong credential");
    for (Client* client : {own.get(), away.get(), elsewhere.get()}) service.Close(*client);
}

}  // namespace
}  // namespace gw::server
