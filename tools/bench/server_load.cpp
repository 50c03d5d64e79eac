// The real goldwall-server on one core and on eight, with durable commits, under a full house of players on loopback.

#include <charconv>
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
#include "support/channel_tally.hpp"
#include "support/server_process.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

using WallClock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int playerCount = 15'000;
constexpr int savePeriodSeconds = 15;
constexpr int playersJoiningAtOnce = 200;
constexpr std::chrono::seconds patience{60};
/// How long after the last message was sent the players wait for what they have not heard, which then counts as lost.
constexpr std::chrono::seconds grace{20};
constexpr double bareCommitSeconds = 3;
constexpr int crowdServerCores = 8;
constexpr std::string_view numberMark = "|#";

/// The request ids, which tell what an answer is to.
enum class Step { Other, SignIn, MovedIn, Joined, CheckDevice, Save };

/// What one run asks of the crowd.
struct Load {
    int seconds = 45;
    int messagesPerSecond = 1;
    /// False ends the run when the last message is sent, and counts only what was heard by then.
    bool waitForAll = true;
};

/// Every player of the run, each on a connection of their own, speaking the protocol as the game does.
class Crowd {
public:
    Crowd(const std::string& url, Load load) : load(load) {
        for (int i = TransportCount(); i > 0; --i)
            transports.push_back(online::MakeRemoteTransport({online::ServerUrl::Parse(url)}));
        // Made beforehand, so that this process spends the run measuring.
        for (int round = 0; round <= load.seconds / savePeriodSeconds + 1; ++round)
            records.push_back(SampleRecord("NAME", round));
    }

    void Join() {
        for (int player = 0; player < playerCount; ++player) {
            ServeUntil([&] { return player - joined < playersJoiningAtOnce; });
            TransportOf(player).Open(player);
            Send(player, Step::SignIn, R"("op":"guest")");
        }
        // Their first records are stored too, so that the run does not begin with the joins' writes.
        ServeUntil([&] { return joined == playerCount && movedIn == playerCount; });
    }

    /// Saves and messages begin on a fixed schedule and are timed from it, so a stalled server cannot hide by slowing
    /// the load.
    void Play() {
        const auto start = WallClock::now();
        const auto saveInterval = WallClock::duration(std::chrono::seconds(savePeriodSeconds)) / playerCount;
        const auto messageInterval = WallClock::duration(std::chrono::seconds(1)) / load.messagesPerSecond;
        const int saveCount = load.seconds * playerCount / savePeriodSeconds;
        const int messageCount = load.seconds * load.messagesPerSecond;
        int save = 0;
        while (save < saveCount || std::ssize(messageTimes) < messageCount) {
            const auto saveDue = save < saveCount ? start + save * saveInterval : WallClock::time_point::max();
            const auto messageDue = std::ssize(messageTimes) < messageCount
                                        ? start + std::ssize(messageTimes) * messageInterval
                                        : WallClock::time_point::max();
            const auto due = std::min(saveDue, messageDue);
            while (WallClock::now() < due) Serve(due);
            if (due == saveDue) {
                StartSave(save++ % playerCount, due);
            } else {
                Publish(due);
            }
        }
        playSeconds = SecondsSince(start);
        if (!load.waitForAll) return;
        const bool answered =
            ServeFor(grace, [&] { return std::ssize(saveMilliseconds) == saveCount && tally.MissingCount() == 0; });
        playSeconds = SecondsSince(start);
        if (!answered && std::ssize(saveMilliseconds) < saveCount)
            throw std::runtime_error(
                fmt::format("{} saves were not answered", saveCount - std::ssize(saveMilliseconds)));
    }

    std::vector<double> saveMilliseconds;
    /// The device check that begins each save, which reads and so never waits for the disk.
    std::vector<double> readMilliseconds;
    /// Each message's first hearing by each player, from when the message was due.
    std::vector<double> deliveryMilliseconds;
    ChannelTally tally{playerCount};
    double playSeconds = 0;

    /// The players' threads that read and write their sockets.
    int SocketThreads() const { return static_cast<int>(transports.size()); }

private:
    struct Player {
        std::string id;
        int uploads = 0;
        std::optional<WallClock::time_point> saveStart;
    };

    /// A thread for the sockets on each of the players' cores but the one that measures: with fewer, the players'
    /// reading sets the pace of the deliveries and the answers, and the times measure it rather than the server.
    static int TransportCount() {
        cpu_set_t cores{};
        sched_getaffinity(0, sizeof cores, &cores);
        return std::max(1, CPU_COUNT(&cores) - 1);
    }

    online::Transport& TransportOf(int player) { return *transports[player % transports.size()]; }

    void Send(int player, Step step, std::string_view fields) {
        TransportOf(player).Send(player, fmt::format(R"({{"id":{},{}}})", static_cast<int>(step), fields));
    }

    void StartSave(int player, WallClock::time_point due) {
        if (players[player].saveStart) throw std::runtime_error("a save took longer than the period");
        players[player].saveStart = due;
        Send(player, Step::CheckDevice,
             fmt::format(R"("op":"read","path":"Users/{}/lastDeviceID")", players[player].id));
    }

    /// Each message carries its number, which tells its time and its place.
    void Publish(WallClock::time_point due) {
        const int number = tally.Send();
        messageTimes.push_back(due);
        Send(number * 7919 % playerCount, Step::Other,
             fmt::format(R"("op":"publish","channel":"World Channel","payload":"t:5{}{} Who holds the east wall?")",
                         numberMark, number));
    }

    void Upload(int player, Step step) {
        std::string record = records.at(players[player].uploads++);
        record.replace(record.find("NAME"), 4, players[player].id.substr(0, 8));
        Send(player, step, fmt::format(R"("op":"write","path":"Users/{}","value":{})", players[player].id, record));
    }

    void MoveIn(int player, const std::string& id) {
        players[player].id = id;
        Upload(player, Step::MovedIn);
        Send(player, Step::Other, fmt::format(R"("op":"listen","key":1,"path":"Users/{}/lastDeviceID")", id));
        Send(player, Step::Other, R"("op":"listen","key":2,"path":"Maintain/isActive")");
        Send(player, Step::Other, fmt::format(R"("op":"join","region":"eu","sender":"{}-Player")", id));
        Send(player, Step::Joined, R"("op":"subscribe","channel":"World Channel")");
    }

    void ServeUntil(const std::function<bool()>& isDone) {
        if (!ServeFor(patience, isDone)) throw std::runtime_error("the server stopped answering");
    }

    /// False when the time ran out first.
    bool ServeFor(WallClock::duration time, const std::function<bool()>& isDone) {
        for (const auto deadline = WallClock::now() + time; !isDone(); Serve(deadline)) {
            if (WallClock::now() > deadline) return false;
        }
        return true;
    }

    void Serve(WallClock::time_point deadline) {
        bool tookAny = false;
        for (const auto& transport : transports) {
            for (const online::Arrival& arrival : transport->inbox.Take()) {
                tookAny = true;
                Take(arrival);
            }
        }
        if (!tookAny)
            transports.front()->inbox.Wait(std::min(deadline, WallClock::now() + std::chrono::milliseconds(1)));
    }

    void Take(const online::Arrival& arrival) {
        if (arrival.isEnd) throw std::runtime_error("a connection was lost: " + arrival.text);
        if (arrival.text.starts_with(R"({"event":)")) return Hear(arrival.link, arrival.text);
        OnAnswer(arrival.link, Json::parse(arrival.text));
    }

    /// Chat messages are found by their mark, whether they came alone or together.
    void Hear(int player, std::string_view text) {
        const auto now = WallClock::now();
        for (std::size_t at = text.find(numberMark); at != text.npos; at = text.find(numberMark, at + 1)) {
            int number = -1;
            std::from_chars(text.data() + at + numberMark.size(), text.data() + text.size(), number);
            // Players may hear messages from different senders in another order than they were sent, but all in the
            // same order, which the tally checks.
            if (!tally.Hear(player, number)) continue;
            deliveryMilliseconds.push_back(
                std::chrono::duration<double, std::milli>(now - messageTimes.at(number)).count());
        }
    }

    void OnAnswer(int player, const Json& answer) {
        if (answer.at("status") != "ok") throw std::runtime_error("a request failed: " + answer.dump());
        const Step step = answer.at("id");
        if (step == Step::SignIn) MoveIn(player, answer.at("value").at("userId"));
        if (step == Step::MovedIn) ++movedIn;
        if (step == Step::Joined) ++joined;
        if (step == Step::CheckDevice) {
            readMilliseconds.push_back(SecondsSince(*players[player].saveStart) * 1e3);
            Upload(player, Step::Save);
        }
        if (step == Step::Save)
            saveMilliseconds.push_back(SecondsSince(*std::exchange(players[player].saveStart, {})) * 1e3);
    }

    Load load;
    std::vector<std::unique_ptr<online::Transport>> transports;
    std::vector<Player> players{playerCount};
    std::vector<std::string> records;
    /// When each message was due, by its number.
    std::vector<WallClock::time_point> messageTimes;
    int movedIn = 0;
    int joined = 0;
};

/// Divides the cores of this thread, and so of what it starts, into the last few and the rest.
class CoreSplit {
public:
    CoreSplit() { sched_getaffinity(0, sizeof all, &all); }
    ~CoreSplit() { sched_setaffinity(0, sizeof all, &all); }

    /// Throws when there are not that many and one more.
    void UseLast(int count) const { Use(Last(count)); }

    void UseRest(int count) const {
        cpu_set_t rest{};
        const cpu_set_t last = Last(count);
        CPU_XOR(&rest, &all, &last);
        Use(rest);
    }

private:
    cpu_set_t Last(int count) const {
        if (CPU_COUNT(&all) <= count) throw std::runtime_error(fmt::format("this needs more than {} cores", count));
        cpu_set_t cores{};
        for (int core = CPU_SETSIZE - 1; CPU_COUNT(&cores) < count; --core) {
            if (CPU_ISSET(core, &all)) CPU_SET(core, &cores);
        }
        return cores;
    }

    static void Use(const cpu_set_t& cores) { sched_setaffinity(0, sizeof cores, &cores); }

    cpu_set_t all{};
};

/// Each player is a file descriptor here as on the server, and the usual soft limit is about a thousand. Reports the
/// limit in force once raised.
void AllowConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t hard = limit.rlim_max;
    limit.rlim_cur = hard;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    Report("crowd.descriptor_limit", static_cast<double>(limit.rlim_cur), "descriptors");
    if (limit.rlim_cur < hard)
        fmt::print(stderr, "The soft limit on open files stayed at {}, below the hard limit of {}.\n", limit.rlim_cur,
                   hard);
    if (limit.rlim_cur < playerCount + 100) throw std::runtime_error("the limit on open files is too low");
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

/// A server on the last `serverCores` cores, with the crowd on the rest, from the first join to the last answer.
struct CrowdRun {
    CrowdRun(const std::filesystem::path& folder, const CoreSplit& cores, int serverCores, Load load) {
        cores.UseLast(serverCores);
        server.emplace(GOLDWALL_SERVER, folder, device::FindAssetsFolder());
        cores.UseRest(serverCores);
        crowd.emplace(server->Url(), load);
        const auto joinStart = WallClock::now();
        crowd->Join();
        joinsPerSecond = playerCount / SecondsSince(joinStart);
        const CoreTime before = CoreTimeOf(server->Id());
        const double playersBefore = ProcessMilliseconds();
        crowd->Play();
        const CoreTime after = CoreTimeOf(server->Id());
        playersBusy = (ProcessMilliseconds() - playersBefore) / 1e3 / crowd->playSeconds;
        coresBusy = (after.runningSeconds - before.runningSeconds) / crowd->playSeconds;
        coresLost = (after.waitingSeconds - before.waitingSeconds) / crowd->playSeconds;
        peakMegabytes = StatusMegabytes(server->Id(), "VmHWM");
    }

    double DeliveriesPerSecond() const { return crowd->tally.HeardCount() / crowd->playSeconds; }

    std::optional<ServerProcess> server;
    std::optional<Crowd> crowd;
    double joinsPerSecond = 0;
    double coresBusy = 0;
    double coresLost = 0;
    /// The cores that the players' own process kept busy.
    double playersBusy = 0;
    double peakMegabytes = 0;
};

/// One message a second on one core, as the game has been measured from the start.
void BenchOneCore(const std::filesystem::path& folder, const CoreSplit& cores) {
    const CrowdRun run(folder, cores, 1, {});
    const Crowd& crowd = *run.crowd;
    Report("server.players", playerCount, "connections");
    Report("server.joins", run.joinsPerSecond, "1/s");
    Report("server.saves", crowd.saveMilliseconds.size() / crowd.playSeconds, "1/s");
    Report("server.chat_deliveries", run.DeliveriesPerSecond(), "1/s");
    Report("server.save_median", Percentile(crowd.saveMilliseconds, 0.5), "ms");
    Report("server.save_p99", Percentile(crowd.saveMilliseconds, 0.99), "ms");
    Report("server.save_worst", Percentile(crowd.saveMilliseconds, 1), "ms");
    Report("server.core_use", run.coresBusy * 100, "%");
    Report("server.core_lost_to_others", run.coresLost * 100, "%");
    Report("server.peak_memory", run.peakMegabytes, "MB");
    const ChannelTally& tally = crowd.tally;
    if (tally.MissingCount() + tally.DuplicatedCount() + tally.ReorderedCount() > 0)
        fmt::print(stderr, "On one core the players missed {} messages, heard {} twice and {} out of order.\n",
                   tally.MissingCount(), tally.DuplicatedCount(), tally.ReorderedCount());
}

/// An evening's chat in one channel.
void BenchCrowd(const std::filesystem::path& folder, const CoreSplit& cores) {
    constexpr Load evening{.messagesPerSecond = 10};
    const CrowdRun run(folder, cores, crowdServerCores, evening);
    const Crowd& crowd = *run.crowd;
    Report("crowd.players", playerCount, "connections");
    Report("crowd.messages_per_second", evening.messagesPerSecond, "1/s");
    Report("crowd.cores_used", crowdServerCores, "cores");
    Report("crowd.deliveries", run.DeliveriesPerSecond(), "1/s");
    Report("crowd.delivery_median", Percentile(crowd.deliveryMilliseconds, 0.5), "ms");
    Report("crowd.delivery_p99", Percentile(crowd.deliveryMilliseconds, 0.99), "ms");
    Report("crowd.save_p99", Percentile(crowd.saveMilliseconds, 0.99), "ms");
    Report("crowd.read_p99", Percentile(crowd.readMilliseconds, 0.99), "ms");
    Report("crowd.lost_messages", static_cast<double>(crowd.tally.MissingCount()), "messages");
    Report("crowd.duplicated_messages", static_cast<double>(crowd.tally.DuplicatedCount()), "messages");
    Report("crowd.reordered_messages", static_cast<double>(crowd.tally.ReorderedCount()), "messages");
    Report("crowd.core_use", run.coresBusy * 100, "%");
    Report("crowd.core_lost_to_others", run.coresLost * 100, "%");
    Report("crowd.players_core_use", run.playersBusy * 100, "%");
    Report("crowd.players_socket_threads", crowd.SocketThreads(), "threads");
    Report("crowd.peak_memory", run.peakMegabytes, "MB");
}

/// More chat than either server can carry, so that what each delivers is what its cores allow.
void BenchScaling(const std::filesystem::path& folder, const CoreSplit& cores) {
    constexpr Load flood{.seconds = 10, .messagesPerSecond = 120, .waitForAll = false};
    const double oneCore = CrowdRun(folder / "one", cores, 1, flood).DeliveriesPerSecond();
    const double manyCores = CrowdRun(folder / "many", cores, crowdServerCores, flood).DeliveriesPerSecond();
    Report("crowd.flood_deliveries_1_core", oneCore, "1/s");
    Report(fmt::format("crowd.flood_deliveries_{}_cores", crowdServerCores), manyCores, "1/s");
    Report("crowd.scaling", manyCores / oneCore, "x");
}

}  // namespace

void BenchServerLoad() {
    AllowConnections();
    const TempFolder folder;
    const CoreSplit cores;
    cores.UseLast(1);
    Report("server.record_size", SampleRecord("Player", 0).size(), "bytes");
    Report("server.bare_sqlite_commits", BareCommitsPerSecond(folder.Path() / "bare.db"), "1/s");
    cores.UseRest(1);
    BenchOneCore(folder.Path() / "server", cores);
    BenchCrowd(folder.Path() / "crowd", cores);
    BenchScaling(folder.Path() / "flood", cores);
}

}  // namespace gw::bench
