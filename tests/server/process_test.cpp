/*
 * The server program runs here as a process of its own, so that signals, file limits and kills
 * reach it as they would in use. The fixture starts it on a data folder that outlives each
 * process, which lets a later Start find what an earlier one committed. Players and raw clients
 * connect over loopback, and Operate runs the operator's commands in a shell against the same
 * folder.
 */
#include <csignal>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "server/raw_client.hpp"
#include "server/service/service_options.hpp"
#include "support/online_player.hpp"
#include "support/server_process.hpp"
#include "support/temp_folder.hpp"

namespace gw::server {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using online::OnlinePlayer;
using online::Status;

/// goldwall-server itself, with durable commits and real password hashing.
class ServerProgram : public testing::Test {
protected:
    // A second call replaces the player, and references to the former one end with it.
    OnlinePlayer& Join(std::chrono::milliseconds silenceLimit = 20s) {
        return player.emplace(online::ServicesOptions{
            .dataFolder = folder.Path() / "device", .serverUrl = server->Url(), .silenceLimit = silenceLimit});
    }

    /// Runs real time until the player has heard this much.
    void AwaitHeard(std::size_t count) {
        // This gives up after 3000 rounds of 10 ms, about half a minute, without failing; the
        // caller's check of what was heard reports the shortfall.
        for (int i = 0; i < 3000 && player->heard.size() < count; ++i) {
            std::this_thread::sleep_for(10ms);
            player->services.Poll(player->now);
        }
    }

    /// One word for the shell, whatever its characters.
    static std::string Quoted(const std::string& word) {
        std::string quoted = "'";
        // A quote inside the word closes the quoting, adds an escaped quote and opens it again:
        // it's becomes 'it'\''s'.
        for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    /// What the operator's command prints, or "failed".
    std::string Operate(const std::string& arguments) {
        const std::string command =
            Quoted(GOLDWALL_SERVER) + " " + arguments + " --data-dir " + Quoted(data.string()) + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // The character is kept as an int so that EOF differs from a byte of value 255.
        for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return pclose(pipe) == 0 ? output : "failed";
    }

    void Start() { server.emplace(GOLDWALL_SERVER, data, online::testAssets); }
    void SetUp() override { Start(); }

    // The folder is declared first and so removed last, after the player and the server that use
    // it are gone.
    TempFolder folder;
    std::filesystem::path data = folder.Path() / "server";
    std::optional<ServerProcess> server;
    std::optional<OnlinePlayer> player;
};

TEST_F(ServerProgram, TheOperatorIsHeardByListenersAndSigtermEndsItCleanly) {
    const auto listener = Join().Listen("Maintain/isActive");
    player->SignInAsGuest();
    EXPECT_EQ(player->Link({"Ada", "correct horse"}), Status::Ok);
    EXPECT_EQ(player->SignIn({"Ada", "correct horse"}), Status::Ok);
    EXPECT_EQ(Operate("set Maintain/isActive true"), "");
    AwaitHeard(2);
    EXPECT_THAT(player->heard, testing::ElementsAre("false", "true"));
    EXPECT_EQ(Operate("set Maintain '{broken'"), "failed");
    EXPECT_EQ(Operate("set Maintain 3"), "failed");

    EXPECT_EQ(server->Stop(SIGTERM), 0);
    // The server has ended by now, so the command finds the value in the data folder with no
    // process to ask.
    EXPECT_EQ(Operate("get Maintain/isActive"), "true\n");
}

/// The writes and commits of a tally that the server printed.
std::pair<int, int> TallyIn(const std::string& line) {
    // If the line does not match, the counts stay at -1, which the test's check for at least 0
    // catches.
    std::pair<int, int> counts{-1, -1};
    std::sscanf(line.c_str(), "Committed %d writes in %d commits", &counts.first, &counts.second);
    return counts;
}

TEST_F(ServerProgram, SaysWhatItAllowsAConnectionAndTalliesTheCommitsWhenAsked) {
    const Rate allowance = Limits{}.requests;
    EXPECT_THAT(server->ReadLine(),
                testing::HasSubstr(fmt::format("requests allowed a connection: {} at once and {} a second",
                                               allowance.burst, allowance.perSecond)));
    const std::string path = "Users/" + Join().SignInAsGuest() + "/text";
    // The guest's sign-in may have written already, so a first tally is taken to compare the
    // second with.
    kill(server->Id(), SIGUSR1);
    const auto [writes, commits] = TallyIn(server->ReadLine());
    ASSERT_GE(writes, 0);
    ASSERT_EQ(player->Write(path, R"("kept")"), Status::Ok);
    kill(server->Id(), SIGUSR1);
    const auto [writesAfter, commitsAfter] = TallyIn(server->ReadLine());
    EXPECT_GE(writesAfter, writes + 1);
    EXPECT_GE(commitsAfter, commits + 1);
    EXPECT_EQ(player->Read(path), "kept");
    EXPECT_EQ(server->Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, AFrozenServerIsNoticedByPing) {
    Join(2s);
    const auto chat = player->JoinChat("eu", player->SignInAsGuest() + "-Ada");
    // A stopped process keeps its sockets open and the kernel still acknowledges data, so no close
    // reaches the player. Only the missing replies over the silence limit of 2 seconds give it
    // away.
    kill(server->Id(), SIGSTOP);
    AwaitHeard(3);
    EXPECT_THAT(player->heard, testing::ElementsAre("connected", "in World", "disconnected"));
}

TEST_F(ServerProgram, AFullDiskFailsWritesUntilThereIsRoomAgain) {
    const std::string path = "Users/" + Join().SignInAsGuest() + "/text";
    ASSERT_EQ(player->Write(path, R"("kept")"), Status::Ok);
    const std::string large = '"' + std::string(200'000, 'x') + '"';

    // The size limit on files stands in for a full disk: the write-ahead log may grow by 50,000
    // bytes, and the large value needs 200,000. Only the soft limit is lowered, so it can be
    // raised again below. Going past it also raises SIGXFSZ, which would end a process that left
    // it at its default.
    rlimit room{std::filesystem::file_size(data / "services.db-wal") + 50'000, RLIM_INFINITY};
    ASSERT_EQ(prlimit(server->Id(), RLIMIT_FSIZE, &room, nullptr), 0);
    EXPECT_EQ(player->Write(path, large), Status::StorageFailed);
    EXPECT_EQ(player->Read(path), "kept");

    room.rlim_cur = RLIM_INFINITY;
    ASSERT_EQ(prlimit(server->Id(), RLIMIT_FSIZE, &room, nullptr), 0);
    EXPECT_EQ(player->Write(path, large), Status::Ok);
}

Json Record(int serial) {
    // The letter follows the serial, 27 giving 'b' for instance, so a record mixed from two saves
    // in a row would not compare equal.
    return {{"lastDeviceID", "device"}, {"serial", serial}, {"filling", std::string(6000, 'a' + serial % 26)}};
}

/// A player who saves numbered records without waiting, and remembers the last that was acknowledged.
struct Saver {
    void Reconnect(std::uint16_t port) {
        client.emplace(port).Upgrade();
        // The guest is made once; later connections resume the same user by token, so that the
        // records of earlier rounds can be checked.
        if (user.is_null()) user = client->Call({{"op", "guest"}})["value"];
        ASSERT_EQ(client->Call({{"op", "resume"}, {"token", user["token"]}})["status"], "ok");
        if (acknowledged == 0) return;
        const Json stored = client->Call({{"op", "read"}, {"path", Path()}})["value"];
        // More than was acknowledged may be stored, because a commit can land just before the kill
        // cuts off its answer. With 5 acknowledged and 12 sent, any serial from 5 to 12 is right,
        // but it must be a whole record.
        ASSERT_GE(stored.at("serial"), acknowledged);
        ASSERT_EQ(stored, Record(stored["serial"]));
    }

    void Save() {
        ++sent;
        // The request's id is also the record's serial, so an answer's id says which save was
        // acknowledged.
        client->Send(Json{{"id", sent}, {"op", "write"}, {"path", Path()}, {"value", Record(sent)}}.dump());
    }

    bool TakeAnswer() {
        const std::optional<std::string> text = client->Receive();
        if (!text) return false;
        const Json answer = Json::parse(*text);
        EXPECT_EQ(answer["status"], "ok");
        acknowledged = answer["id"];
        return true;
    }

    std::string Path() const { return "Users/" + user["userId"].get<std::string>(); }

    std::optional<RawClient> client;
    Json user;
    int sent = 0;
    int acknowledged = 0;
};

TEST_F(ServerProgram, AHundredKillsAmidWritesLoseNothingAcknowledged) {
    std::array<Saver, 3> savers;
    std::minstd_rand random;
    int killsAmidWrites = 0;
    // The pause before a kill follows the disk's pace, so that on a quiet machine too most kills find writes
    // unanswered.
    int mostPause = 2000;
    for (int attempt = 0; killsAmidWrites < 100; ++attempt) {
        ASSERT_LT(attempt, 1000);
        // A fatal assertion only leaves Reconnect itself, so it is passed on here to end the test.
        for (Saver& saver : savers) ASSERT_NO_FATAL_FAILURE(saver.Reconnect(server->Port()));
        // Each of the three savers gets 12 saves, taken in turn so that their writes interleave.
        for (int i = 0; i < 36; ++i) savers[i % savers.size()].Save();
        // This takes one to four answers, so at least one save is acknowledged before each kill.
        for (int i = random() % 4; i >= 0; --i) ASSERT_TRUE(savers[0].TakeAnswer());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % mostPause));
        server->Stop(SIGKILL);
        // Answers that left before the kill can still be read. They count as acknowledged, so they
        // are gathered before the next round compares.
        for (Saver& saver : savers) {
            while (saver.TakeAnswer()) continue;
        }
        const bool isAmidWrites =
            std::ranges::any_of(savers, [](const Saver& saver) { return saver.acknowledged < saver.sent; });
        killsAmidWrites += isAmidWrites;
        // A kill that came too late halves the pause and one that hit lengthens it by a quarter:
        // 2000 becomes 1000, then 1251. The added 1 lets a pause of 1 grow again, and the lower
        // bound of 1 keeps the remainder above from dividing by zero.
        mostPause = isAmidWrites ? std::min(2000, mostPause * 5 / 4 + 1) : std::max(1, mostPause / 2);
        Start();
    }
    // The last kill has no further round to check it, so the savers compare their records once
    // more.
    for (Saver& saver : savers) saver.Reconnect(server->Port());
}

}  // namespace
}  // namespace gw::server
