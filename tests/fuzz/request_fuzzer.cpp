// Plays each input against the request handler, a line at a time. A line's first byte picks who sends the rest:
// a stranger, or one of two signed-in players, whose id replaces every "@". A third player's id replaces "~".
// Besides crashes, it catches an answer that is not JSON, a request left unanswered, and any leak of or change to
// the third player's private data.

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "server/service/service.hpp"
#include "support/temp_folder.hpp"

namespace gw::server {
namespace {

constexpr std::size_t playerCount = 2;

void Check(bool condition, std::string_view promise) {
    if (condition) return;
    std::cerr << "Broken: " << promise << '\n';
    std::abort();
}

struct Caller final : Peer {
    void Send(Frame frame) override {
        Check(Json::accept(*frame), "every message is JSON");
        last = *frame;
        all += *frame;
    }
    void Close() override {}

    std::shared_ptr<Client> client;
    std::string last;
    std::string all;
};

class Harness {
public:
    Harness() {
        for (Json& user : users) user = Call(victim, {{"op", "guest"}});
        victimUser = Call(victim, {{"op", "guest"}});
        victimPath = "Users/" + victimUser["userId"].get<std::string>();
        victimRecord = {{"lastDeviceID", secret},
                        {"userName", "Ada"},
                        {"userAssetData", {{"level", 3}, {"listCurrency", {secret}}}},
                        {"goldMineData", {{"listGoldFactory", {{{"tier", 1}, {"currentCapacity", secret}}}}}},
                        {"resourcesData", {{"garage", {{"upgradeNumber", 2}, {"currentValue", secret}}}}}};
        Call(victim, {{"op", "write"}, {"path", victimPath}, {"value", victimRecord}});
    }

    void Play(const std::string& input) {
        now += std::chrono::minutes(5);
        std::array<Caller, playerCount + 1> callers;
        for (std::size_t i = 0; i < playerCount; ++i) {
            // An earlier input may have signed in so often that the token has lapsed.
            if (Call(callers[i], {{"op", "resume"}, {"token", users[i]["token"]}}).is_null()) {
                users[i] = Call(callers[i], {{"op", "guest"}});
            }
            Call(callers[i], {{"op", "write"}, {"path", Expand("Users/@/lastDeviceID", i)}, {"value", nullptr}});
            Call(callers[i], {{"op", "write"}, {"path", Expand("Users/@", i)}, {"value", nullptr}});
        }
        callers.back().client = service.Open(callers.back(), "192.0.2.1");

        std::istringstream lines(input);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) {
                for (Caller& caller : callers) Drain(caller);
            } else {
                const std::size_t who = static_cast<unsigned char>(line[0]) % callers.size();
                service.Receive(callers[who].client, Expand(line.substr(1), who % playerCount));
            }
        }
        for (Caller& caller : callers) Drain(caller);
        for (Caller& caller : callers) {
            service.Close(*caller.client);
            Check(caller.all.find(secret) == std::string::npos, "private keys stay private");
        }
        Check(Call(victim, {{"op", "read"}, {"path", victimPath}}) == victimRecord, "only its owner changes a record");
    }

private:
    std::string Expand(const std::string& text, std::size_t player) {
        std::string expanded;
        for (const char c : text) {
            if (c == '@' || c == '~') {
                expanded += (c == '@' ? users[player] : victimUser)["userId"].get_ref<const std::string&>();
            } else {
                expanded += c;
            }
        }
        return expanded;
    }

    Json Call(Caller& caller, Json request) {
        if (!caller.client) caller.client = service.Open(caller, "");
        request["id"] = 1;
        caller.all.clear();
        service.Receive(caller.client, request.dump());
        Drain(caller);
        return Json::parse(caller.last)["value"];
    }

    /// Runs posted jobs until the caller has all its answers.
    void Drain(const Caller& caller) {
        for (;;) {
            std::unique_lock lock(mutex);
            if (jobs.empty() && !caller.client->isBusy) break;
            Check(posted.wait_for(lock, std::chrono::seconds(20), [&] { return !jobs.empty(); }), "requests end");
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
        }
        Check(caller.client->backlog.empty(), "no request is left waiting");
    }

    void Enqueue(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        posted.notify_one();
    }

    /// Holds a "~", so the fuzzer cannot learn it from a comparison and send it itself.
    const std::string secret = "private~value";
    TempFolder folder;
    Time now;
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;
    Caller victim;
    Service service{{.dataFolder = folder.Path(),
                     .assetsFolder = "tests/server/data",
                     .clock = [this] { return now; },
                     .quickAndUnsafe = true},
                    [this](std::function<void()> job) { Enqueue(std::move(job)); }};
    std::array<Json, playerCount> users;
    Json victimUser;
    std::string victimPath;
    Json victimRecord;
};

}  // namespace
}  // namespace gw::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static gw::server::Harness harness;
    harness.Play(std::string(data, data + size));
    return 0;
}
