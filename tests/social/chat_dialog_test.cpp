/*
 * Tests the chat window through the driver: unread counts, the limit on kept lines, the cooldown
 * between sends and the buying of sticker pages. Incoming lines are raised directly on the event
 * that ChatManager gives its batches to, which makes their number and order exact, while outgoing
 * ones are typed and sent through the real controls.
 */
#include "social/chat/chat_dialog.hpp"

#include "backend/account_test.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_manager.hpp"

namespace gw {
namespace {

using testing::ElementsAre;

class ChatWindow : public AccountTest {
protected:
    /// Lines "1", "2" and so on from one sender.
    static void Receive(const std::string& channel, const std::string& sender, int count) {
        for (int i = 1; i <= count; ++i) {
            ChatManager::OnGetMessages.Raise(channel, {{sender, sender, ChatMessType::Text, 0, std::to_string(i)}});
        }
    }

    void Send(std::string_view text) {
        driver->Tap("messageInput");
        driver->Type(text);
        driver->Tap("sendMessageBtn");
    }
};

TEST_F(ChatWindow, CountsUnreadByChannelAndForgetsALeftOne) {
    Driver& game = StartAtHome();
    game.Tap("openChatBtn");
    game.Tap("openSubChannelBtn");
    game.Tap("openSuggestedChannelPanelBtn");
    game.Tap("suggestedChannel");
    game.UntilVisible("removeChannelBtn");
    Receive("Asia", "Ann", 3);
    Receive("World Channel", "Bob", 2);
    Receive("Elsewhere", "Cy", 1);
    // The button counts the joined side channel alone: the two lines of the World Channel are not
    // in it, and "Elsewhere" was never joined.
    EXPECT_EQ(game.TextOf("openSubChannelBtn"), "3");
    game.Tap("removeChannelBtn");
    EXPECT_EQ(game.TextOf("openSubChannelBtn"), "");
    EXPECT_THAT(ChatDataManager::Instance->data->listSubChatRoom, ElementsAre("World Channel"));
    EXPECT_EQ(game.TextOf("chatBox"), "Bob 1 2") << "a run has the name once";
}

TEST_F(ChatWindow, AnEmptyBatchShowsNothing) {
    Driver& game = StartAtHome();
    Receive("World Channel", "Ann", 1);
    int news = 0;
    const Tracked listener;
    // Subscribed after Ann's line, so the count starts at zero and only the empty batch could
    // raise it.
    ChatDialog::OnGetNewMess.Subscribe(&listener, [&] { ++news; });
    ChatManager::OnGetMessages.Raise("World Channel", {});
    game.Wait(0.5f);
    EXPECT_EQ(news, 0);
    EXPECT_EQ(game.TextOf("openChatBtn"), "1");
}

TEST_F(ChatWindow, ARecordWithoutTheWorldChannelGetsItBack) {
    Driver& game = StartAtHome([](LocalData& record) { record.chatData->listSubChatRoom = {"Asia"}; });
    game.Tap("openChatBtn");
    Send("hello");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("chatBox"), "hello");
    // The missing channel is put in front, and the player's own one is kept.
    EXPECT_THAT(ChatDataManager::Instance->data->listSubChatRoom, ElementsAre("World Channel", "Asia"));
}

TEST_F(ChatWindow, AFloodLeavesTheNewestFifty) {
    Driver& game = StartAtHome();
    Receive("World Channel", "Ann", 500);
    EXPECT_EQ(game.TextOf("openChatBtn"), "50");
    game.Tap("openChatBtn");
    game.Wait(0.5f);
    // Of 500 lines the last 50 stay, 451 to 500.
    EXPECT_THAT(game.TextOf("chatBox"), testing::StartsWith("Ann 451 452"));
    Receive("World Channel", "Bob", 2);
    game.Wait(0.5f);
    // Two more lines push out 451 and 452. Ann's name stood at 451 and leaves with it, so the text
    // now begins with the bare 453.
    EXPECT_THAT(game.TextOf("chatBox"), testing::AllOf(testing::StartsWith("453"), testing::EndsWith("500 Bob 1 2")));
    // Rows count from zero, so 49 is the last of the fifty.
    EXPECT_TRUE(game.CanTap("message#49/ava")) << "the view follows the newest";
}

TEST_F(ChatWindow, ASendJustAfterTheCooldownWaitsInFullAgain) {
    Driver& game = StartAtHome();
    game.Tap("openChatBtn");
    Send("one");
    game.Wait(4);
    Send("two");
    game.Wait(2.5f);
    Send("three");
    game.Wait(0.2f);
    // "three" comes about 2.5 seconds after "two" and is refused, though the first cooldown is
    // long over.
    EXPECT_EQ(game.TextOf("chatBox"), "one two");
    game.Wait(1.5f);
    // The refused text is still in the input, so a tap alone sends it. That is about 4.2 seconds
    // after "two" but only 1.7 after the refusal, so a refused try does not start the wait again.
    game.Tap("sendMessageBtn");
    game.Wait(0.2f);
    EXPECT_EQ(game.TextOf("chatBox"), "one two three");
}

TEST_F(ChatWindow, AStickerPageIsBoughtOnce) {
    Driver& game = StartAtHome([](LocalData& record) { record.userAssetData->Balance(CurrencyType::diamond) = 399; });
    game.Tap("openChatBtn");
    game.Tap("openStickerPanelBtn");
    game.Tap("pageBtn2");
    game.Tap("priceBtn");
    game.Tap("pageBtn2");
    game.Tap("pageBtn1");
    game.Tap("priceBtn");
    // Page 2 cost 200 of the 399 diamonds. Choosing it again costs nothing, and the 199 left do
    // not buy page 1.
    EXPECT_THAT(ChatDataManager::Instance->data->listStickerPg, ElementsAre(0, 2));
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond), 199);
}

}  // namespace
}  // namespace gw
