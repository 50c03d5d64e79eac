// The real goldwall-server on one core, with durable commits, under a full house of players on loopback.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/resource.h>

#include "bench/bench.hpp"
#include "bench/sample_record.hpp"
#include "platform/device/files.hpp"
#include "platform/online/remote_transport.hpp"
#include "server/storage/sql.hpp"
#include "support/server_process.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

using WallClock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int playerCount = 15'000;
constexpr int savePeriodSeconds = 15;
constexpr int runSeconds = 45;
constexpr int playersJoiningAtOnce = 200;
constexpr std::chrono::seconds patience{60};
constexpr double bareCommitSeconds = 3;

/// The request ids, which tell what an answer is to.
enum class Step { Other, SignIn, Joined, CheckDevice, Save };

/// Every player of the run, each on a connection of their own, speaking the protocol as the game does.
class Crowd {
public:
    explicit Crowd(const std::string& url) : transport(online::MakeRemoteTransport({online::ServerUrl::Parse(url)})) {
        // Made beforehand, so that this process spends the run measuring.
        for (int round = 0; round <= runSeconds / savePeriodSeconds; ++round)
            records.push_back(SampleRecord("NAME", round));
    }

    void Join() {
        for (int player = 0; player < playerCount; ++player) {
            ServeUntil([&] { return player - joined < playersJoiningAtOnce; });
            transport->Open(player);
            Send(player, Step::SignIn, R"("op":"guest")");
        }
        ServeUntil([&] { return joined == playerCount; });
    }

    /// Saves begin on a fixed schedule and are timed from it, so a stalled server cannot hide by slowing the load.
    void Play() {
        const auto start = WallClock::now();
        const auto interval = WallClock::duration(std::chrono::seconds(savePeriodSeconds)) / playerCount;
        const int savesPerSecond = playerCount / savePeriodSeconds;
        const int saveCount = runSeconds * savesPerSecond;
        for (int save = 0; save < saveCount; ++save) {
            const auto due = start + save * interval;
            while (WallClock::now() < due) Serve(due);
            const int player = save % playerCount;
            if (players[player].saveStart) throw std::runtime_error("a save took longer than the period");
            players[player].saveStart = due;
            Send(player, Step::CheckDevice,
                 fmt::format(R"("op":"read","path":"Users/{}/lastDeviceID")", players[player].id));
            if (save % savesPerSecond == 0) {
                Send(player, Step::Other,
                     R"("op":"publish","channel":"World Channel","payload":"t:5|Who holds the east wall?")");
            }
        }
        ServeUntil(
            [&] { return std::ssize(saveMilliseconds) == saveCount && messagesHeard == runSeconds * playerCount; });
    }

    std::vector<double> saveMilliseconds;
    int messagesHeard = 0;

private:
    struct Player {
        std::string id;
        int uploads = 0;
        std::optional<WallClock::time_point> saveStart;
    };

    void Send(int player, Step step, std::string_view fields) {
        transport->Send(player, fmt::format(R"({{"id":{},{}}})", static_cast<int>(step), fields));
    }

    void Upload(int player, Step step) {
        std::string record = records.at(players[player].uploads++);
        record.replace(record.find("NAME"), 4, players[player].id.substr(0, 8));
        Send(player, step, fmt::format(R"("op":"write","path":"Users/{}","value":{})", players[player].id, record));
    }

    void MoveIn(int player, const std::string& id) {
        players[player].id = id;
        Upload(player, Step::Other);
        Send(player, Step::Other, fmt::format(R"("op":"listen","key":1,"path":"Users/{}/lastDeviceID")", id));
        Send(player, Step::Other, R"("op":"listen","key":2,"path":"Maintain/isActive")");
        Send(player, Step::Other, fmt::format(R"("op":"join","region":"eu","sender":"{}-Player")", id));
        Send(player, Step::Joined, R"("op":"subscribe","channel":"World Channel")");
    }

    void ServeUntil(const std::function<bool()>& isDone) {
        for (const auto deadline = WallClock::now() + patience; !isDone(); Serve(deadline)) {
            if (WallClock::now() > deadline) throw std::runtime_error("the server stopped answering");
        }
    }

    void Serve(WallClock::time_point deadline) {
        transport->inbox.Wait(deadline);
        for (const online::Arrival& arrival : transport->inbox.Take()) {
            if (arrival.isEnd) throw std::runtime_error("a connection was lost: " + arrival.text);
            if (arrival.text.starts_with(R"({"event":"message")")) {
                ++messagesHeard;
            } else {
                OnAnswer(arrival.link, Json::parse(arrival.text));
            }
        }
    }

    void OnAnswer(int player, const Json& answer) {
        if (answer.at("status") != "ok") throw std::runtime_error("a request failed: " + answer.dump());
        const Step step = answer.at("id");
        if (step == Step::SignIn) MoveIn(player, answer.at("value").at("userId"));
        if (step == Step::Joined) ++joined;
        if (step == Step::CheckDevice) Upload(player, Step::Save);
        if (step == Step::Save)
            saveMilliseconds.push_back(SecondsSince(*std::exchange(players[player].saveStart, {})) * 1e3);
    }

    std::unique_ptr<online::Transport> transport;
    std::vector<Player> players{playerCount};
    std::vector<std::string> records;
    int joined = 0;
};

/// Divides the cores of this thread, and so of what it starts, into the last one and the rest.
class CoreSplit {
public:
    CoreSplit() {
        sched_getaffinity(0, sizeof all, &all);
        while (!CPU_ISSET(last, &all)) --last;
    }
    ~CoreSplit() { sched_setaffinity(0, sizeof all, &all); }

    void UseLast() const {
        cpu_set_t cores{};
        CPU_SET(last, &cores);
        sched_setaffinity(0, sizeof cores, &cores);
    }

    void UseRest() const {
        cpu_set_t cores = all;
        if (CPU_COUNT(&cores) > 1) CPU_CLR(last, &cores);
        sched_setaffinity(0, sizeof cores, &cores);
    }

private:
    cpu_set_t all{};
    int last = CPU_SETSIZE - 1;
};

void AllowConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < playerCount + 100) throw std::runtime_error("the hard limit on open files is too low");
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

struct CoreTime {
    double runningSeconds = 0;
    double waitingSeconds = 0;  ///< Ready to run, while something else had the core.
};

CoreTime CoreTimeOf(pid_t process) {
    CoreTime total;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        double running = 0, waiting = 0;
        std::ifstream(thread.path() / "schedstat") >> running >> waiting;
        total.runningSeconds += running / 1e9;
        total.waitingSeconds += waiting / 1e9;
    }
    return total;
}

/// What the disk allows without grouping: one durable commit for each record.
double BareCommitsPerSecond(const std::filesystem::path& file) {
    server::Sql sql(file, server::Durability::Full);
    sql.Run("CREATE TABLE records (player INTEGER PRIMARY KEY, body TEXT)");
    const std::string record = SampleRecord("Player", 0);
    const auto start = WallClock::now();
    std::int64_t commits = 0;
    while (SecondsSince(start) < bareCommitSeconds) sql.Run("REPLACE INTO records VALUES (?, ?)", commits++, record);
    return commits / SecondsSince(start);
}

}  // namespace

void BenchServerLoad() {
    AllowConnections();
    const TempFolder folder;
    const CoreSplit cores;
    cores.UseLast();
    Report("server.record_size", SampleRecord("Player", 0).size(), "bytes");
    Report("server.bare_sqlite_commits", BareCommitsPerSecond(folder.Path() / "bare.db"), "1/s");
    const ServerProcess server(GOLDWALL_SERVER, folder.Path() / "server", device::FindAssetsFolder());
    cores.UseRest();

    Crowd crowd(server.Url());
    const auto joinStart = WallClock::now();
    crowd.Join();
    Report("server.players", playerCount, "connections");
    Report("server.joins", playerCount / SecondsSince(joinStart), "1/s");

    const CoreTime before = CoreTimeOf(server.Id());
    const auto start = WallClock::now();
    crowd.Play();
    const double seconds = SecondsSince(start);
    Report("server.saves", crowd.saveMilliseconds.size() / seconds, "1/s");
    Report("server.chat_deliveries", crowd.messagesHeard / seconds, "1/s");
    Report("server.save_median", Percentile(crowd.saveMilliseconds, 0.5), "ms");
    Report("server.save_p99", Percentile(crowd.saveMilliseconds, 0.99), "ms");
    Report("server.save_worst", Percentile(crowd.saveMilliseconds, 1), "ms");
    const CoreTime after = CoreTimeOf(server.Id());
    Report("server.core_use", (after.runningSeconds - before.runningSeconds) / seconds * 100, "%");
    Report("server.core_lost_to_others", (after.waitingSeconds - before.waitingSeconds) / seconds * 100, "%");
    Report("server.peak_memory", StatusMegabytes(server.Id(), "VmHWM"), "MB");
}

}  // namespace gw::bench
