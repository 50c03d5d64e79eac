/*
 * A Sender plays the server's end of a loopback connection and a RawClient the other, to show how
 * queued messages are grouped into frames. The io_context runs on a second thread, because the
 * client blocks in its handshake and reads.
 */
#include "server/network/message_socket.hpp"

#include <thread>

#include <gmock/gmock.h>

#include "server/raw_client.hpp"

namespace gw::server {
namespace {

using testing::ElementsAre;

/// The server's end of one WebSocket, which sends what it is given once the handshake is done.
class Sender final : public MessageSocket<TcpStream> {
public:
    using MessageSocket::MessageSocket;

    void Start(std::vector<std::pair<std::string, bool>> messages) {
        Configure(1 << 20, std::chrono::seconds(60));
        // The captured self keeps the sender alive until the handshake completes. Everything is
        // queued before Begin, so the grouping does not depend on how fast the client reads.
        socket.async_accept([self = shared_from_this(), this, messages](beast::error_code error) {
            if (error) return;
            for (const auto& [text, mayJoin] : messages) Put(std::make_shared<const std::string>(text), mayJoin);
            Begin();
        });
    }

    void Stop() { Abort(); }

private:
    void OnMessage(std::string_view) override {}
    void OnClosed(beast::error_code) override {}
};

TEST(MessageSocket, EventsThatMayJoinLeaveAsOneBatchAndTheRestAlone) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    RawClient client(acceptor.local_endpoint().port());
    TcpStream::socket_type accepted(io);
    acceptor.accept(accepted);
    const auto sender = std::make_shared<Sender>(std::move(accepted));
    // Events a and b are neighbours and leave together; c may join as well, but the answer before
    // it stands between them, so three frames arrive.
    sender->Start(
        {{R"({"event":"a"})", true}, {R"({"event":"b"})", true}, {R"({"id":1})", false}, {R"({"event":"c"})", true}});
    std::thread thread([&] { io.run(); });
    client.Upgrade();
    std::vector<std::string> received;
    for (int i = 0; i < 3; ++i) received.push_back(client.Receive().value_or("<closed>"));
    // The stop is posted so that the socket is touched only on the thread that runs io; stopping
    // io then lets the join return.
    asio::post(io, [&] {
        sender->Stop();
        io.stop();
    });
    thread.join();
    EXPECT_THAT(received, ElementsAre(R"({"event":"batch","events":[{"event":"a"},{"event":"b"}]})", R"({"id":1})",
                                      R"({"event":"c"})"));
}

}  // namespace
}  // namespace gw::server
