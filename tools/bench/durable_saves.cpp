// How close the real goldwall-server comes to the disk's pace: players who save back to back, against a bare SQLite
// writer on the same disk that commits as many of the same records at a time, with the same table and settings.

#include <fstream>
#include <map>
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
constexpr double runSeconds = 10;
/// The server's share of this machine's cores, at most; the players have the rest.
constexpr int mostServerCores = 4;
constexpr std::chrono::seconds patience{60};
/// What the server allows a connection, which the players keep within as the server counts it: each request is one,
/// and each 16 KiB of it one more.
const server::Rate allowance = server::Limits{}.requests;
/// Left unused, since requests reach the server closer together than they left.
constexpr double allowanceMargin = 50;
constexpr double bytesCountedAsOne = 16 * 1024;

/// A player's record under its own name, in the normal form that the game sends.
std::string RecordOf(const std::string& id, int serial) {
    std::string record = SampleRecord("NAME", serial);
    record.replace(record.find("NAME"), 4, id.substr(0, 8));
    return record;
}

/// What a save counts against the allowance, answer included.
double SaveCost() {
    static const double cost = 1 + (RecordOf("Player", 0).size() + 100) / bytesCountedAsOne;
    return cost;
}

/// Players who each send their next save as soon as the last is acknowledged.
class Savers {
public:
    explicit Savers(const std::string& url) : transport(online::MakeRemoteTransport({online::ServerUrl::Parse(url)})) {}

    void Join() {
        for (int player = 0; player < playerCount; ++player) {
            transport->Open(player);
            transport->Send(player, R"({"id":0,"op":"guest"})");
        }
        ServeUntil([&] { return std::ssize(records) == playerCount; });
    }

    /// Saves a second, counted from after a warming up.
    double Play() {
        for (int player = 0; player < playerCount; ++player) Save(player);
        ServeFor(warmSeconds);
        const int before = acknowledged;
        const int heldBefore = heldSaves;
        const auto start = WallClock::now();
        ServeFor(runSeconds);
        heldShare = static_cast<double>(heldSaves - heldBefore) / std::max(1, acknowledged - before);
        return (acknowledged - before) / SecondsSince(start);
    }

    /// The share of the saves that a player held back to keep within the server's allowance. Unless it is near 0, the
    /// players' cap and not the server sets part of the pace.
    double heldShare = 0;

private:
    /// The same allowance, as this side counts it.
    struct Used {
        double amount = 0;
        WallClock::time_point at;

        double Now() const { return std::max(0.0, amount - SecondsSince(at) * allowance.perSecond); }
    };

    /// At once, or as soon as the player's allowance lets it.
    void SaveWhenAllowed(int player) {
        const double over = used[player].Now() + SaveCost() - (allowance.burst - allowanceMargin);
        if (over <= 0) return Save(player);
        ++heldSaves;
        waitingSaves.emplace(WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                                    std::chrono::duration<double>(over / allowance.perSecond)),
                             player);
    }

    void Save(int player) {
        used[player] = {used[player].Now() + SaveCost(), WallClock::now()};
        const int serial = saveCounts[player]++ % recordsPerPlayer;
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
            } else {
                ++acknowledged;
                SaveWhenAllowed(arrival.link);
            }
        }
    }

    void MoveIn(int player, const std::string& id) {
        ids[player] = id;
        auto& own = records[player];
        for (int serial = 0; serial < recordsPerPlayer; ++serial) own.push_back(RecordOf(id, serial));
    }

    std::unique_ptr<online::Transport> transport;
    std::vector<std::string> ids = std::vector<std::string>(playerCount);
    std::map<int, std::vector<std::string>> records;
    std::vector<int> saveCounts = std::vector<int>(playerCount);
    std::vector<Used> used = std::vector<Used>(playerCount);
    std::multimap<WallClock::time_point, int> waitingSaves;
    int acknowledged = 0;
    int heldSaves = 0;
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

/// The writes per commit that the server says it made, as it ends.
double WritesPerCommit(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(R"(Committed (\d+) writes in (\d+) commits)"))) {
        throw std::runtime_error("the server did not say how it committed");
    }
    return std::stod(match[1]) / std::max(1.0, std::stod(match[2]));
}

/// As long as a user id.
std::string KeyOf(std::int64_t player) {
    return fmt::format("{:028}", player);
}

/// One thread that commits records into the server's table as fast as the disk allows, `perCommit` at a time on
/// average: a mean of 2.5 takes turns at 2 and 3.
double BareGroupedSaves(const std::filesystem::path& file, double perCommit) {
    server::Sql sql(file, server::Durability::Full, server::Checkpoints::Apart);
    server::TreeStore tree(sql);
    std::vector<server::Document> documents;
    for (int player = 0; player < playerCount; ++player) {
        for (int serial = 0; serial < recordsPerPlayer; ++serial) {
            documents.push_back(*server::Document::FromNormalText(RecordOf(KeyOf(player), serial)));
        }
    }
    std::int64_t saves = 0;
    const auto start = WallClock::now();
    for (std::int64_t commit = 1; SecondsSince(start) < runSeconds; ++commit) {
        sql.Transact([&] {
            for (; saves < static_cast<std::int64_t>(commit * perCommit); ++saves) {
                // Each save of a player differs from the last: SQLite writes nothing for a row that stays the same.
                const std::int64_t player = saves % playerCount;
                tree.Write("Users", KeyOf(player),
                           documents[player * recordsPerPlayer + saves / playerCount % recordsPerPlayer]);
            }
        });
    }
    return saves / SecondsSince(start);
}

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
    cores.UseRest();
    Savers savers(server->Url());
    savers.Join();
    const double before = ProcessorSeconds(server->Id());
    const auto start = WallClock::now();
    const double saves = savers.Play();
    const double coresBusy = (ProcessorSeconds(server->Id()) - before) / SecondsSince(start);
    if (server->Stop(SIGTERM) != 0) throw std::runtime_error("the server did not end cleanly");
    const double perCommit = WritesPerCommit(server->Output());
    server.reset();

    cores.UseServers();
    const double bare = BareGroupedSaves(folder.Path() / "bare.db", perCommit);
    Report("durable.players", playerCount, "connections");
    Report("durable.players_cap", playerCount * allowance.perSecond / SaveCost(), "1/s");
    Report("durable.held_by_cap", savers.heldShare * 100, "%");
    Report("durable.record_size", RecordOf("Player", 0).size(), "bytes");
    Report("durable.cores", cores.ServerCount(), "cores");
    Report("durable.saves", saves, "1/s");
    Report("durable.saves_per_commit", perCommit, "saves");
    Report("durable.server_core_use", coresBusy, "cores");
    Report("durable.processor_per_save", coresBusy / saves * 1e3, "ms");
    Report("durable.check_per_record", CheckMicroseconds(), "us");
    Report("durable.bare_grouped_saves", bare, "1/s");
    Report("durable.ratio", saves / bare, "");
}

}  // namespace gw::bench
