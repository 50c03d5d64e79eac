/*
 * Tests how chat lines are parsed and how the chat connection behaves when it is replaced, lost or
 * signed out. The parsing tests call DissectMess alone. The others run a game against the test
 * server, while the fixture collects every connection change and every received line in order, so
 * a test can check what was reported and also what was not.
 */
#include "backend/account_test.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_manager.hpp"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(ChatLine, IsSplitAtTheFirstOfEachMark) {
    // Only the first dash, colon and bar divide. Later ones belong to the name "Tom-Jr" and the
    // content "a|b:c".
    EXPECT_EQ(DissectMess("abc42-Tom-Jr", "t:3|a|b:c"), (ChatLine{"abc42", "Tom-Jr", ChatMessType::Text, 3, "a|b:c"}));
    EXPECT_EQ(DissectMess("a-b", "x:1|hi"), (ChatLine{"a", "b", ChatMessType::Text, 1, "hi"}));
    EXPECT_EQ(DissectMess("a-b", "st:0|2-11"), (ChatLine{"a", "b", ChatMessType::Sticker, 0, "2-11", {2, 11}}));
}

TEST(ChatLine, AnAvatarThatDoesNotExistIsTheFirst) {
    // 11 is the last avatar. A number outside the range falls back to 0 and the line is kept,
    // unlike a number that cannot be read.
    for (const auto& [payload, avaId] : {std::pair{"t:11|hi", 11}, {"t:12|hi", 0}, {"t:-1|hi", 0}, {"st:99|0-0", 0}}) {
        EXPECT_EQ(DissectMess("a-b", payload).value().avaId, avaId) << payload;
    }
}

TEST(ChatLine, AMalformedOneIsNothing) {
    // The sticker 2-11 passes above, while a first number of 4 or a second of 12 is out of range
    // here.
    for (const char* payload : {"", "hi", "t:3", "t|3:hi", "t:|hi", "t:3x|hi", "t:99999999999|hi", "st:0|2",
                                "st:0|-1-2", "st:0|4-0", "st:0|0-12", "st:0|0--1"}) {
        EXPECT_FALSE(DissectMess("a-b", payload)) << payload;
    }
    EXPECT_FALSE(DissectMess("nodash", "t:0|hi"));
}

class ChatConnection : public AccountTest {
protected:
    void SetUp() override {
        StartAtLevel(1);
        InternetChecker::OnNwStateChange.Subscribe(&listener, [this](bool online) { states.push_back(online); });
        ChatManager::OnGetMessages.Subscribe(&listener, [this](const std::string&, const std::vector<ChatLine>& batch) {
            EXPECT_FALSE(batch.empty());
            lines.insert(lines.end(), batch.begin(), batch.end());
        });
    }

    Tracked listener;
    std::vector<bool> states;
    std::vector<ChatLine> lines;
};

TEST_F(ChatConnection, ABadLineHidesNoOtherLiveOrInHistory) {
    ChatManager::SubChannel("Miners");
    driver->Wait(0.1f);
    ChatManager::SendStickerToPublicChannel("Miners", {9, 9});
    driver->Wait(0.1f);
    ChatManager::SendMessageToPublicChannel("Miners", "hello");
    driver->Wait(0.1f);
    // The sticker {9, 9} is out of range, so it is dropped on arrival and only "hello" is left.
    EXPECT_THAT(lines, ElementsAre(Field(&ChatLine::senderId, CloudManager::UserId())));

    ChatManager::ConnectChat();
    driver->Wait(2);
    // The new connection replays the history, so "hello" comes a second time. The bad line before
    // it is dropped there too.
    EXPECT_THAT(lines, ElementsAre(Field(&ChatLine::content, "hello"), Field(&ChatLine::content, "hello")));
    EXPECT_THAT(states, ElementsAre(true)) << "the replaced client must not report a loss";

    ChatManager::RemoveChannel("Miners");
    EXPECT_THAT(ChatDataManager::Instance->data->listSubChatRoom, ElementsAre("World Channel"));
}

TEST_F(ChatConnection, IsMadeAgainAfterALossButNotAfterASignOut) {
    Server().SetRunning(false);
    driver->Wait(5);
    EXPECT_TRUE(driver->IsVisible("videoRenderer"));
    Server().SetRunning(true);
    driver->UntilGone("videoRenderer", 5);
    EXPECT_TRUE(InternetChecker::isAvailableNw);

    states.clear();
    CloudManager::SignOutCloud();
    driver->Wait(5);
    // One loss is reported, and no new connection follows within the five seconds.
    EXPECT_THAT(states, ElementsAre(false));
}

}  // namespace
}  // namespace gw
