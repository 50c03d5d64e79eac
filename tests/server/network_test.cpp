/*
 * A real server is driven over loopback, by whole online players where the client matters and by
 * RawClient where the bytes do. Tests that need other settings change the options and then call
 * Restart, which brings up a server that follows them. The ServerHostile tests send bad or costly
 * input, and their fixture checks after each one that an ordinary player is still served.
 */
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <unistd.h>

#include "server/raw_client.hpp"
#include "server/server_test.hpp"

namespace gw::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using ServerNetwork = ServerTest;

TEST_F(ServerNetwork, TimeIsServedInUtcOnBothPaths) {
    options.service.clock = [] { return std::chrono::sys_days(2026y / 12 / 20) + 4h + 50min + 2s; };
    Restart();
    OnlinePlayer& player = NewPlayer();
    EXPECT_EQ(player.Time(online::timePath), "12-20-2026/04:50:02");
    EXPECT_EQ(player.Time(online::devTimePath), "12-20-2026/04:50:02");
    EXPECT_EQ(player.Time("/services.db"), "<unreachable>");
}

TEST_F(ServerNetwork, EachAddressHasItsOwnProfile) {
    const auto profile = [&](const std::string& url) {
        return online::Services({folder.Path(), online::testAssets, url}).ProfileFolder();
    };
    EXPECT_EQ(profile(""), folder.Path());
    EXPECT_EQ(profile("https://Example.org/"), profile("https://example.org:443"));
    EXPECT_NE(profile("https://example.org"), profile("http://example.org:443"));
    EXPECT_NE(profile("http://[::1]:1"), profile("http://[::1]:2"));
    // In turn: no scheme, a foreign scheme, no host, dots that would climb out of the folder, a
    // port above 65535, and a path after the port.
    for (const char* url : {"example.org", "ftp://a", "http://", "http://../..", "http://a:70000", "http://a:1/b"}) {
        EXPECT_THROW(profile(url), std::invalid_argument) << url;
    }
}

TEST_F(ServerNetwork, TheSignInAndListenersSurviveARestartOfTheServer) {
    OnlinePlayer& player = NewPlayer();
    const std::string name = "Users/" + player.SignInAsGuest() + "/userName";
    const auto listener = player.Listen(name);
    player.Write(name, R"("before")");
    server.reset();
    // The write fails at once and is not kept for later, which is why "during" is missing from
    // what the listener heard. The first "" is the name before anything was written.
    EXPECT_EQ(player.Write(name, R"("during")"), Status::Unreachable);
    Restart();
    EXPECT_EQ(player.Write(name, R"("after")"), Status::Ok);
    EXPECT_THAT(player.heard, ElementsAre("", "before", "after"));
}

TEST_F(ServerNetwork, TlsTrustsOnlyAKnownCertificateForTheRightHost) {
    options.certificate = folder.Path() / "certificate.pem";
    options.privateKey = folder.Path() / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=DNS:localhost "
        "-out '{}' -keyout '{}' 2>/dev/null",
        options.certificate.string(), options.privateKey.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    Restart();
    const auto url = [&](const std::string& site) { return site + ':' + std::to_string(options.port); };

    const online::ServicesOptions refused[] = {
        {.serverUrl = url("https://localhost")},
        {.serverUrl = url("https://127.0.0.1"), .trustedCertificate = options.certificate},
        {.serverUrl = url("http://localhost")},
    };
    for (const auto& client : refused) {
        OnlinePlayer& player = NewPlayer(client);
        EXPECT_EQ(player.Read("Version/round"), "<unreachable>") << client.serverUrl;
        EXPECT_EQ(player.Time(), "<unreachable>") << client.serverUrl;
    }
    OnlinePlayer& player =
        NewPlayer({.serverUrl = url("https://localhost"), .trustedCertificate = options.certificate});
    const std::string path = "Users/" + player.SignInAsGuest() + "/long";
    // A TLS record holds at most 16 KiB of plain text, so this value has to cross in several
    // records each way.
    EXPECT_EQ(player.Write(path, '"' + std::string(100'000, 'x') + '"'), Status::Ok);
    EXPECT_EQ(player.Read(path), std::string(100'000, 'x'));
    // The time has the form 12-20-2026/04:50:02, which is 19 characters.
    EXPECT_EQ(player.Time().size(), 19u);
}

TEST_F(ServerNetwork, CallsToAServerThatNeverAnswersFailAfterTenSeconds) {
    // This socket listens but never accepts. The kernel still completes the connection from its
    // backlog, so the client connects and then waits for an answer that does not come.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(silent, 8);
    // The bind asked for port 0, so the port that the system picked has to be read back.
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);

    online::Services& services =
        NewPlayer({.serverUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))}).services;
    std::vector<Status> ends;
    services.time.Get(online::timePath, [&](Status status, const std::string&) { ends.push_back(status); });
    services.auth.SignInAnonymously([&](Status status) { ends.push_back(status); });
    // The seconds are handed to Poll, so the test need not wait: at 109.9 the calls have run 9.9
    // seconds and are still open, at 110 the full ten have passed and both end.
    services.Poll(100);
    services.Poll(109.9);
    EXPECT_THAT(ends, testing::IsEmpty());
    services.Poll(110);
    EXPECT_THAT(ends, ElementsAre(Status::TimedOut, Status::TimedOut));
    close(silent);
}

TEST_F(ServerNetwork, APeerThatIgnoresPingsIsDroppedAndAnIdleOneIsNot) {
    options.silenceLimit = 2s;
    // The pongs of the idle one must not count as the start of a message.
    options.messageLimit = 1s;
    Restart();
    OnlinePlayer& idle = NewPlayer();
    const auto chat = idle.JoinChat("eu", idle.SignInAsGuest() + "-Ada");
    RawClient dead(options.port);
    dead.Upgrade();
    // The wait for this close also gives the idle player, who connected earlier, at least the same
    // time without a request.
    EXPECT_TRUE(dead.IsClosedByServer());
    idle.CatchUp();
    EXPECT_TRUE(chat->IsConnected());
}

// The silence limit of 4 seconds lies beyond the 3 seconds checked at the end, so a close in time
// can only come from the message limit. The request alone is 47 bytes, which at 200 ms each would
// take over nine seconds, so the server must close before the last byte is sent.
TEST_F(ServerNetwork, AMessageTrickledByteByByteIsClosedAtItsOwnLimit) {
    options.silenceLimit = 4s;
    options.messageLimit = 1s;
    Restart();
    RawClient slow(options.port);
    slow.Upgrade();
    const std::string request = R"({"id":1,"op":"read","path":"Maintain/isActive"})";
    const std::string message = RawClient::FrameHeader(request.size()) + request;
    const auto start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    for (; sent < message.size() && !slow.HasBeenClosed(); ++sent) {
        slow.SendBytes(message.substr(sent, 1));
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(sent, message.size());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

/// Keeps this process, and a server that it starts meanwhile, to the first core that it may use.
class OneCore {
public:
    // Threads inherit the affinity of the one that starts them. A server started while this object
    // lives therefore stays on the one core, even after the destructor gives the test's thread its
    // cores back.
    OneCore() {
        sched_getaffinity(0, sizeof all, &all);
        cpu_set_t one{};
        // The loop ends with the first core that is allowed: if only 2 and 3 are, cores 0 and 1
        // are passed over and 2 is taken.
        for (int core = 0; CPU_COUNT(&one) == 0; ++core) {
            if (CPU_ISSET(core, &all)) CPU_SET(core, &one);
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof all, &all); }

private:
    cpu_set_t all{};
};

TEST_F(ServerNetwork, OnOneCoreTheSocketsShareTheServiceThreadAndChatKeepsItsOrder) {
    {
        const OneCore oneCore;
        Restart();
    }
    EXPECT_EQ(server->ThreadCount(), 1);

    OnlinePlayer& ada = NewPlayer();
    OnlinePlayer& bob = NewPlayer();
    const auto adaChat = ada.JoinChat("eu", ada.SignInAsGuest() + "-Ada");
    const auto bobChat = bob.JoinChat("eu", bob.SignInAsGuest() + "-Bob");
    for (const char* payload : {"one", "two", "three"}) bobChat->Publish("World", payload);
    bob.CatchUp();
    ada.CatchUp();
    EXPECT_THAT(ada.heard, ElementsAre("connected", "in World", "Bob: one", "Bob: two", "Bob: three"));
}

// There the sockets take a message's writes a few at a time: all of a full channel hear it, and a listener's next
// answer comes after it.
TEST_F(ServerNetwork, OnOneCoreAMessageReachesMoreListenersThanATurnOfWritesAndPrecedesTheirNextAnswer) {
    {
        const OneCore oneCore;
        Restart();
    }
    std::vector<std::unique_ptr<RawClient>> listeners;
    for (int i = 0; i < 300; ++i) {
        RawClient& listener = *listeners.emplace_back(std::make_unique<RawClient>(options.port));
        listener.Upgrade();
        const std::string id = listener.Call({{"op", "guest"}})["value"]["userId"];
        ASSERT_EQ(listener.Call({{"op", "join"}, {"region", "eu"}, {"sender", id + "-P"}})["status"], "ok");
        ASSERT_EQ(listener.Call({{"op", "subscribe"}, {"channel", "World"}})["status"], "ok");
    }
    listeners[0]->Send(R"({"id":7,"op":"publish","channel":"World","payload":"hello"})");
    // Listener 0 has to come first, since it is the speaker and its own answer shows that the
    // message was taken. Reading one frame at a time proves the order: the message must be the
    // next frame and the answer the one after.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // Once the speaker has its answer, each listener's next request is answered after the message.
        if (i % 2 == 1) listeners[i]->Send(R"({"id":7,"op":"read","path":"Maintain/isActive"})");
        EXPECT_THAT(listeners[i]->Receive().value_or(""), testing::HasSubstr("hello")) << "listener " << i;
        // Even listeners other than the speaker asked for nothing, so the message is all that they
        // wait for.
        if (i % 2 == 0 && i > 0) continue;
        EXPECT_THAT(listeners[i]->Receive().value_or(""), testing::StartsWith(R"({"id":7,"status":"ok")"))
            << "listener " << i;
    }
}

/// A bystander stays connected, signed in and served through whatever a test does.
class ServerHostile : public ServerTest {
protected:
    // This runs after the test's body, so each test of the fixture ends with a chat message, a
    // write and an exact list of what was heard. An extra "disconnected" or a stray message would
    // fail it.
    ~ServerHostile() override {
        chat->Publish("World", "still here");
        EXPECT_EQ(bystander.Write("Users/" + id, R"({"level":1})"), Status::Ok);
        bystander.Frame();
        EXPECT_THAT(bystander.heard, ElementsAre("connected", "in World", "Ada: still here"));
    }

    // The order of these members matters: the sign-in needs the player, and the chat needs both
    // the player and the id.
    OnlinePlayer& bystander = NewPlayer();
    const std::string id = bystander.SignInAsGuest();
    const std::unique_ptr<online::ChatClient> chat = bystander.JoinChat("eu", id + "-Ada");
};

TEST_F(ServerHostile, BadHttpIsClosed) {
    // The first entry gives its length because it begins with a zero byte, where a plain C string
    // would end. The others are an endless path, a body length far too large, a plain GET where an
    // upgrade is due, and an upgrade that names a foreign Origin.
    const std::string requests[] = {
        std::string("\0\xff\x16\x03\r\n\r\n", 8),
        "GET /" + std::string(100'000, 'a'),
        "POST /current-time-server.php HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
        "GET /v1 HTTP/1.1\r\nHost: here\r\n\r\n",
        "GET /v1 HTTP/1.1\r\nHost: here\r\nOrigin: http://elsewhere\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
    };
    for (const std::string& request : requests) {
        RawClient client(options.port);
        client.SendBytes(request);
        EXPECT_TRUE(client.IsClosedByServer()) << request.substr(0, 40);
    }
    // The temporary client is gone at the end of the statement, which leaves the server with half
    // a request line. Only the bystander's checks follow.
    RawClient(options.port).SendBytes("GET /current-ti");
}

TEST_F(ServerHostile, MessagesThatCannotBeAnsweredAreClosed) {
    const auto framed = [](const std::string& text) { return RawClient::FrameHeader(text.size()) + text; };
    // Some of these are whole frames with text that is no valid request: empty, not an object, cut
    // short, a negative id, broken UTF-8 or brackets nested 400,000 deep. Two are headers alone,
    // one of them announcing 2^64 - 1 bytes, so the server must refuse the announced length
    // without waiting for the payload.
    const std::string attacks[] = {
        framed(""),
        framed("[1]"),
        framed(R"({"id":1,"op":"read","path":"Maint)"),
        framed(R"({"id":-1,"op":"sync"})"),
        framed("{\"id\":1,\"op\":\"\xff\"}"),
        framed(R"({"id":1,"op":"write","value":)" + std::string(400'000, '[') + std::string(400'000, ']') + '}'),
        RawClient::FrameHeader(online::maxRequestBytes + 1),
        RawClient::FrameHeader(~0ull),
        "\x8f\x01not a frame",
    };
    for (const std::string& attack : attacks) {
        RawClient client(options.port);
        client.Upgrade();
        client.SendBytes(attack);
        EXPECT_TRUE(client.IsClosedByServer()) << attack.substr(0, 60);
    }
    // The header promises 5000 bytes and 8 follow. The client leaves at the end of the body,
    // before the bystander is checked.
    RawClient truncated(options.port);
    truncated.Upgrade();
    truncated.SendBytes(RawClient::FrameHeader(5000) + R"({"id":1,)");
}

TEST_F(ServerHostile, BadRequestsGetAnErrorAndChangeNothing) {
    RawClient client(options.port);
    client.Upgrade();
    const std::string record = "Users/" + client.Call({{"op", "guest"}})["value"]["userId"].get<std::string>();
    // One value of this size fits in a record, but a second beside it does not, so the limit is on
    // the whole record and not on a single write.
    const std::string half(600'000, 'x');
    ASSERT_EQ(client.Call({{"op", "write"}, {"path", record + "/a"}, {"value", half}})["status"], "ok");
    // With Users and the id this makes 23 keys, and the value written there nests two arrays more.
    std::string deepPath = record;
    for (int i = 0; i < 21; ++i) deepPath += "/k";

    const nlohmann::json requests[] = {
        {{"op", "drop"}},
        {{"op", 7}},
        {{"op", "read"}, {"path", nullptr}},
        {{"op", "read"}, {"path", "Maintain/" + std::string(129, 'k')}},
        {{"op", "read"}, {"path", std::string("Maintain\0", 9)}},
        {{"op", "write"}, {"path", record}},
        {{"op", "write"}, {"path", record + "/b"}, {"value", half}},
        {{"op", "write"}, {"path", deepPath}, {"value", nlohmann::json::parse("[[1]]")}},
        {{"op", "listen"}, {"path", "Maintain"}, {"key", "one"}},
        {{"op", "join"}, {"region", "eu/World"}, {"sender", record.substr(6) + "-Eve"}},
    };
    // All go over the same connection, which must stay open: a request that can be answered gets
    // "invalid" instead of a close.
    for (const auto& request : requests)
        EXPECT_EQ(client.Call(request)["status"], "invalid") << request.dump().substr(0, 80);
    // The record still holds only "a", so none of the refused writes left anything behind.
    EXPECT_EQ(client.Call({{"op", "read"}, {"path", record}})["value"].size(), 1u);

    // A connection may hold 16 listeners. The one refused above for its key took no place, or the
    // sixteenth would fail here.
    for (int key = 1; key <= 17; ++key) {
        EXPECT_EQ(client.Call({{"op", "listen"}, {"path", "Maintain"}, {"key", key}})["status"],
                  key <= 16 ? "ok" : "invalid");
    }
}

TEST_F(ServerHostile, AFloodOfRequestsIsClosed) {
    RawClient client(options.port);
    client.Upgrade();
    for (int i = 0; i < 20'000; ++i) client.Send(R"({"id":1,"op":"read","path":"Maintain"})");
    EXPECT_TRUE(client.IsClosedByServer());
}

TEST_F(ServerHostile, SmallRequestsThatCostMuchAreChargedForIt) {
    RawClient client(options.port);
    client.Upgrade();
    const std::string record = "Users/" + client.Call({{"op", "guest"}})["value"]["userId"].get<std::string>();
    client.Call({{"op", "write"}, {"path", record + "/large"}, {"value", std::string(1'000'000, 'x')}});
    const std::string request = nlohmann::json{{"id", 1}, {"op", "read"}, {"path", record + "/small"}}.dump();
    // This is a fraction of the 20,000 requests in the flood above. The key that they read was
    // never written; the weight is in the million characters stored beside it in the same record.
    for (int i = 0; i < 500; ++i) client.Send(request);
    EXPECT_TRUE(client.IsClosedByServer());
}

TEST_F(ServerNetwork, AListenerThatNeverReadsIsDropped) {
    // The writer's requests must not run into their own allowance, so that is lifted first.
    options.service.limits.requests.burst = 1e9;
    Restart();
    RawClient writer(options.port), sleeper(options.port);
    writer.Upgrade();
    sleeper.Upgrade();
    const nlohmann::json user = writer.Call({{"op", "guest"}})["value"];
    const std::string record = "Users/" + user["userId"].get<std::string>();
    // The sleeper resumes as the writer's own user, so that it listens to a record of its own.
    sleeper.Call({{"op", "resume"}, {"token", user["token"]}});
    for (int key = 0; key < 16; ++key) sleeper.Call({{"op", "listen"}, {"path", record}, {"key", key}});
    // The letters a to t make 20 writes, and each is news to 16 listeners: 20 * 16 * 100,000 is 32
    // million characters for a client that has stopped reading. The writer must still get "ok"
    // each time, so the backlog may not hold up others.
    for (char letter = 'a'; letter < 'u'; ++letter) {
        EXPECT_EQ(writer.Call({{"op", "write"}, {"path", record}, {"value", std::string(100'000, letter)}})["status"],
                  "ok");
    }
    EXPECT_TRUE(sleeper.IsClosedByServer());
}

}  // namespace
}  // namespace gw::server
