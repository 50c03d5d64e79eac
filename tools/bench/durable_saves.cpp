// How close the real goldwall-server comes to the disk's pace: players who save back to back, against a bare SQLite
// writer on the same disk that commits as many of the same records at a time, with the same table and settings.

#include <csignal>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sched.h>

#include "bench/bench.hpp"
#include "bench/sample_record.hpp"
#include "platform/device/files.hpp"
#include "platform/online/remote_transport.hpp"
#include "server/service/service_options.hpp"
#include "server/storage/tree_store.hpp"
#include "support/server_process.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int playerCount = 200;
/// Records of each player that differ, sent in turn.
constexpr int recordsPerPlayer = 4;
constexpr double warmSeconds = 2;
/// The server's players and the bare writer take turns on the disk, so that a change in its pace during the run
/// falls on both alike. The disk's pace wanders from one second to the next: a round's ratio strays by a tenth
/// either way, no more in 1 s than in 2 s, so twelve short turns estimate the whole more closely than six long ones
/// in the same time.
constexpr int roundCount = 12;
constexpr double roundSeconds = 1;
/// The server's share of this machine's cores, at most; the players have the rest.
constexpr int mostServerCores = 4;
constexpr std::chrono::seconds patience{60};
/// Left unused of what the server allows a connection, since requests reach the server closer together than they
/// left.
constexpr double allowanceMargin = 50;
/// The server counts each request as one, and each 16 KiB of it as one more.
constexpr double bytesCountedAsOne = 16 * 1024;

/// A player's record under its own name, in the normal form that the game sends.
std::string RecordOf(const std::string& id, int serial) {
    std::string record = SampleRecord("NAME", serial);
    record.replace(record.find("NAME"), 4, id.substr(0, 8));
    return record;
}

/// Players who each send their next save as soon as the last is acknowledged, in rounds with rests between.
class Savers {
public:
    Savers(const std::string& url, server::Rate allowance)
        : transport(online::MakeRemoteTransport({online::ServerUrl::Parse(url)})), allowance(allowance) {}

    void Join() {
        for (int player = 0; player < playerCount; ++player) {
            transport->Open(player);
            transport->Send(player, R"({"id":0,"op":"guest"})");
        }
        ServeUntil([&] { return std::ssize(records) == playerCount; });
    }

    void Warm() {
        Begin();
        ServeFor(warmSeconds);
        Rest();
    }

    /// Begins a round, as many saves a second as the allowance lets the players make in it.
    double Begin() {
        isPlaying = true;
        roundStart = {acknowledged, heldSaves};
        double allowed = 0;
        for (int player = 0; player < playerCount; ++player) {
            allowed += (allowance.burst - allowanceMargin - used[player].Now(allowance.perSecond) +
                        allowance.perSecond * roundSeconds) /
                       SaveCost();
            SaveWhenAllowed(player);
        }
        return allowed / roundSeconds;
    }

    /// The saves acknowledged since `Begin`, a second.
    double PlayRound() {
        const auto start = WallClock::now();
        ServeFor(roundSeconds);
        return (acknowledged - roundStart.acknowledged) / SecondsSince(start);
    }

    /// Sends no more, and waits for what was sent to be acknowledged.
    void Rest() {
        isPlaying = false;
        heldShares.push_back(static_cast<double>(heldSaves - roundStart.held) /
                             std::max(1, acknowledged - roundStart.acknowledged));
        waitingSaves.clear();
        ServeUntil([&] { return unanswered == 0; });
    }

    /// The share of the saves of each round, the warming up first, that a player held back to keep within the
    /// server's allowance. Unless it is near 0, the allowance and not the server set part of the pace.
    std::vector<double> heldShares;

private:
    /// The allowance as this side counts it.
    struct Used {
        double amount = 0;
        WallClock::time_point at;

        double Now(double perSecond) const { return std::max(0.0, amount - SecondsSince(at) * perSecond); }
    };

    struct Counts {
        int acknowledged = 0;
        int held = 0;
    };

    /// What a save counts against the allowance, answer included.
    static double SaveCost() {
        static const double cost = 1 + (RecordOf("Player", 0).size() + 100) / bytesCountedAsOne;
        return cost;
    }

    /// At once, or as soon as the player's allowance lets it.
    void SaveWhenAllowed(int player) {
        const double over = used[player].Now(allowance.perSecond) + SaveCost() - (allowance.burst - allowanceMargin);
        if (over <= 0) return Save(player);
        ++heldSaves;
        waitingSaves.emplace(WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                                    std::chrono::duration<double>(over / allowance.perSecond)),
                             player);
    }

    void Save(int player) {
        used[player] = {used[player].Now(allowance.perSecond) + SaveCost(), WallClock::now()};
        const int serial = saveCounts[player]++ % recordsPerPlayer;
        ++unanswered;
        transport->Send(player, fmt::format(R"({{"id":1,"op":"write","path":"Users/{}","value":{}}})", ids[player],
                                            records[player][serial]));
    }

    void ServeFor(double seconds) {
        const auto end =
            WallClock::now() + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
        while (WallClock::now() < end) Serve(end);
    }

    void ServeUntil(const std::function<bool()>& isDone) {
        for (const auto deadline = WallClock::now() + patience; !isDone(); Serve(deadline)) {
            if (WallClock::now() > deadline) throw std::runtime_error("the server stopped answering");
        }
    }

    void Serve(WallClock::time_point deadline) {
        while (!waitingSaves.empty() && waitingSaves.begin()->first <= WallClock::now()) {
            Save(waitingSaves.begin()->second);
            waitingSaves.erase(waitingSaves.begin());
        }
        transport->inbox.Wait(waitingSaves.empty() ? deadline : std::min(deadline, waitingSaves.begin()->first));
        for (const online::Arrival& arrival : transport->inbox.Take()) {
            if (arrival.isEnd) throw std::runtime_error("a connection was lost: " + arrival.text);
            const nlohmann::json answer = nlohmann::json::parse(arrival.text);
            if (answer.at("status") != "ok") throw std::runtime_error("a request failed: " + answer.dump());
            if (answer.at("id") == 0) {
                MoveIn(arrival.link, answer.at("value").at("userId"));
                continue;
            }
            ++acknowledged;
            --unanswered;
            if (isPlaying) SaveWhenAllowed(arrival.link);
        }
    }

    void MoveIn(int player, const std::string& id) {
        ids[player] = id;
        auto& own = records[player];
        for (int serial = 0; serial < recordsPerPlayer; ++serial) own.push_back(RecordOf(id, serial));
    }

    std::unique_ptr<online::Transport> transport;
    /// What the server allows a connection, which the players keep within as the server counts it.
    server::Rate allowance;
    std::vector<std::string> ids = std::vector<std::string>(playerCount);
    std::map<int, std::vector<std::string>> records;
    std::vector<int> saveCounts = std::vector<int>(playerCount);
    std::vector<Used> used = std::vector<Used>(playerCount);
    std::multimap<WallClock::time_point, int> waitingSaves;
    bool isPlaying = false;
    int acknowledged = 0;
    int unanswered = 0;
    int heldSaves = 0;
    Counts roundStart;
};

/// Divides the cores of this thread, and so of what it starts, into the last few and the rest.
class CoreSplit {
public:
    CoreSplit() {
        sched_getaffinity(0, sizeof all, &all);
        int given = 0;
        for (int core = CPU_SETSIZE - 1; core >= 0 && given < std::max(1, std::min(mostServerCores, Count() / 2));
             --core) {
            if (CPU_ISSET(core, &all)) CPU_SET(core, &server), ++given;
        }
    }
    ~CoreSplit() { sched_setaffinity(0, sizeof all, &all); }

    int Count() const { return CPU_COUNT(&all); }
    int ServerCount() const { return CPU_COUNT(&server); }

    void UseServers() const { sched_setaffinity(0, sizeof server, &server); }

    void UseRest() const {
        cpu_set_t rest{};
        CPU_XOR(&rest, &all, &server);
        sched_setaffinity(0, sizeof rest, CPU_COUNT(&rest) > 0 ? &rest : &all);
    }

private:
    cpu_set_t all{};
    cpu_set_t server{};
};

double ProcessorSeconds(pid_t process) {
    double total = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        double running = 0;
        std::ifstream(thread.path() / "schedstat") >> running;
        total += running / 1e9;
    }
    return total;
}

/// What a line of the server's says, as numbers; throws unless it says it.
std::vector<double> NumbersIn(const std::string& line, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(pattern))) {
        throw std::runtime_error("the server said \"" + line + "\", not " + pattern);
    }
    std::vector<double> numbers;
    for (std::size_t i = 1; i < match.size(); ++i) numbers.push_back(std::stod(match[i]));
    return numbers;
}

/// What the server allows a connection, as it says when it starts.
server::Rate AllowanceOf(ServerProcess& server) {
    const std::vector<double> rate =
        NumbersIn(server.ReadLine(), R"(requests allowed a connection: ([\d.]+) at once and ([\d.]+) a second)");
    return {rate[0], rate[1]};
}

/// The writes and the commits that held them, as the server counts them.
struct Tally {
    double writes = 0;
    double commits = 0;

    static Tally Of(ServerProcess& server) {
        kill(server.Id(), SIGUSR1);
        const std::vector<double> counts = NumbersIn(server.ReadLine(), R"(Committed (\d+) writes in (\d+) commits)");
        return {counts[0], counts[1]};
    }

    double PerCommit(const Tally& before) const {
        return (writes - before.writes) / std::max(1.0, commits - before.commits);
    }
};

/// As long as the server's user ids.
std::string KeyOf(std::int64_t player) {
    return fmt::format("{:020}", player);
}

/// One thread that commits records into the server's table as fast as the disk allows, with the same journal and
/// synchronous setting.
class BareWriter {
public:
    explicit BareWriter(const std::filesystem::path& file)
        : sql(file, server::Durability::Full, server::Checkpoints::Apart), tree(sql) {
        for (int player = 0; player < playerCount; ++player) {
            for (int serial = 0; serial < recordsPerPlayer; ++serial) {
                documents.push_back(*server::Document::FromNormalText(RecordOf(KeyOf(player), serial)));
            }
        }
        // The rows lie in the order they were first stored, and a server's group holds the players whose last save
        // was answered, wherever their rows lie: stored in one order and saved in another, a group's rows share
        // leaves no more often than the server's do.
        sql.Transact([&] {
            while (written < playerCount) SaveNext();
        });
        std::iota(order.begin(), order.end(), 0);
        std::ranges::shuffle(order, std::mt19937(playerCount));
    }

    /// Saves a second for a round, `perCommit` to a commit on average: a mean of 2.5 takes turns at 2 and 3.
    double Round(double perCommit) {
        std::int64_t saves = 0;
        const auto start = WallClock::now();
        for (std::int64_t commit = 1; SecondsSince(start) < roundSeconds; ++commit) {
            sql.Transact([&] {
                for (; saves < static_cast<std::int64_t>(commit * perCommit); ++saves) SaveNext();
            });
        }
        return saves / SecondsSince(start);
    }

private:
    /// The first pass over the players stores them in their order, and each pass saves the next of their records:
    /// SQLite writes nothing for a row that stays the same. After the first, the names are stored already, and the
    /// index of names is left alone, as the server leaves it.
    void SaveNext() {
        const bool isFirst = written < playerCount;
        const std::int64_t player = isFirst ? written : order[written % playerCount];
        tree.Write("Users", KeyOf(player),
                   documents[player * recordsPerPlayer + written / playerCount % recordsPerPlayer], !isFirst);
        ++written;
    }

    server::Sql sql;
    server::TreeStore tree;
    std::vector<server::Document> documents;
    std::vector<std::int64_t> order = std::vector<std::int64_t>(playerCount);
    std::int64_t written = 0;
};

/// The serving thread's check of a record in normal form, which it then stores as it came.
double CheckMicroseconds() {
    constexpr int checks = 20'000;
    const std::string record = RecordOf("Player", 0);
    const double start = ThreadMilliseconds();
    std::size_t total = 0;
    for (int i = 0; i < checks; ++i) total += server::Document::FromNormalText(record).value().body.size();
    if (total != checks * record.size()) throw std::runtime_error("the record was not taken as it stands");
    return (ThreadMilliseconds() - start) / checks * 1e3;
}

}  // namespace

void BenchDurableSaves() {
    const TempFolder folder;
    const CoreSplit cores;
    cores.UseServers();
    std::optional<ServerProcess> server(std::in_place, GOLDWALL_SERVER, folder.Path() / "server",
                                        device::FindAssetsFolder());
    BareWriter bare(folder.Path() / "bare.db");
    const server::Rate allowance = AllowanceOf(*server);
    cores.UseRest();
    Savers savers(server->Url(), allowance);
    savers.Join();
    savers.Warm();

    std::vector<double> saves;
    std::vector<double> bareSaves;
    std::vector<double> ratios;
    double cap = 0;
    double processorSeconds = 0;
    Tally before = Tally::Of(*server);
    const Tally first = before;
    for (int round = 0; round < roundCount; ++round) {
        const double startProcessor = ProcessorSeconds(server->Id());
        cap += savers.Begin() / roundCount;
        saves.push_back(savers.PlayRound());
        processorSeconds += ProcessorSeconds(server->Id()) - startProcessor;
        const Tally after = Tally::Of(*server);
        savers.Rest();
        cores.UseServers();
        bareSaves.push_back(bare.Round(after.PerCommit(before)));
        cores.UseRest();
        ratios.push_back(saves.back() / bareSaves.back());
        before = Tally::Of(*server);
    }
    const double perCommit = before.PerCommit(first);
    if (server->Stop(SIGTERM) != 0) throw std::runtime_error("the server did not end cleanly");
    server.reset();

    const double meanSaves = std::reduce(saves.begin(), saves.end()) / roundCount;
    const double meanBare = std::reduce(bareSaves.begin(), bareSaves.end()) / roundCount;
    const double coresBusy = processorSeconds / (roundCount * roundSeconds);
    Report("durable.players", playerCount, "connections");
    Report("durable.players_cap", cap, "1/s");
    Report("durable.held_by_cap", *std::max_element(savers.heldShares.begin() + 1, savers.heldShares.end()) * 100, "%");
    Report("durable.record_size", RecordOf("Player", 0).size(), "bytes");
    Report("durable.cores", cores.ServerCount(), "cores");
    Report("durable.rounds", roundCount, "rounds");
    Report("durable.saves", meanSaves, "1/s");
    Report("durable.saves_per_commit", perCommit, "saves");
    Report("durable.server_core_use", coresBusy, "cores");
    Report("durable.processor_per_save", coresBusy / meanSaves * 1e3, "ms");
    Report("durable.check_per_record", CheckMicroseconds(), "us");
    Report("durable.bare_grouped_saves", meanBare, "1/s");
    Report("durable.ratio", meanSaves / meanBare, "");
    Report("durable.ratio_lowest_round", *std::ranges::min_element(ratios), "");
    Report("durable.ratio_median_round", Percentile(ratios, 0.5), "");
    Report("durable.ratio_highest_round", *std::ranges::max_element(ratios), "");
}

}  // namespace gw::bench
