/*
 * Feeds a connection through a transport with empty methods and checks that events reach the
 * observer in the order of their arrival.
 */
#include "platform/online/connection.hpp"

#include <gmock/gmock.h>

namespace gw::online {
namespace {

/// Sends nowhere; what arrives is put in its inbox by the test.
class QuietTransport final : public Transport {
public:
    void Open(int) override {}
    void Send(int, std::string) override {}
    void Close(int) override {}
    void Get(int, std::string) override {}
};

TEST(Connection, AnnouncesTheEventsOfABatchOneByOneInTheirOrder) {
    auto owned = std::make_unique<QuietTransport>();
    // The reference stays valid after the move below, which hands over the pointer and leaves the
    // object in place.
    QuietTransport& transport = *owned;
    Connection connection(std::move(owned));
    std::vector<std::string> heard;
    connection.Observe({.onEvent = [&](Connection::Json& event) { heard.push_back(event.at("n").dump()); },
                        .needsLink = [] { return true; }});
    connection.Poll(0);
    ASSERT_TRUE(connection.IsOpen());

    const int link = 1;
    transport.inbox.Put({link, false, R"({"event":"chat","n":1})"});
    transport.inbox.Put({link, false, R"({"event":"batch","events":[{"event":"chat","n":2},{"event":"chat","n":3}]})"});
    transport.inbox.Put({link, false, R"({"event":"chat","n":4})"});
    transport.inbox.Put({link, false, R"({"event":"batch","events":[{"event":"chat","n":5}]})"});
    // One poll takes all four messages. The envelope of a batch has no n, so at() would throw if
    // it were announced like its events.
    connection.Poll(0.1);
    EXPECT_THAT(heard, testing::ElementsAre("1", "2", "3", "4", "5"));
}

}  // namespace
}  // namespace gw::online
