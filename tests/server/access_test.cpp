/*
 * Checks what players may read, hear, write and say in chat, with several of them on one server.
 * The fixture provides a stranger who is not signed in and two guests, Ada with a full record and
 * Bob with none. A refusal shows as a status, as a denied text or, in chat, as a disconnection.
 * Several tests depend on the order of their writes, since names, slots and devices stay claimed
 * until a later write changes that.
 */
#include "server/server_test.hpp"
#include "server/storage/store.hpp"

namespace gw::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* record = R"({
    "lastDeviceID": "laptop", "userName": "Ada",
    "userAssetData": {"avaId": 4, "level": 9, "listCurrency": [100]},
    "recordsData": {"recordRanks": [1, -1], "luckyWinTimes": 2},
    "goldMineData": {"listGoldFactory": [{"tier": 2, "currentCapacity": 5}, {"tier": 0}], "autoCollectTime": 8},
    "buildingData": {"upgradeNumber": [3, 1], "isBuilt": [true]},
    "resourcesData": {"garage": {"upgradeNumber": 6, "currentValue": 70},
                      "barriers": [{"upgradeNumber": 1}, {"upgradeNumber": 2}]},
    "chatData": {"chatRegion": 1}})";

class ServerAccess : public ServerTest {
protected:
    // Runs after all the members below are initialised, so adaId is already known.
    ServerAccess() { EXPECT_EQ(ada.Write("Users/" + adaId, record), Status::Ok); }

    OnlinePlayer& stranger = NewPlayer();
    OnlinePlayer& ada = NewPlayer();
    OnlinePlayer& bob = NewPlayer();
    const std::string adaId = ada.SignInAsGuest();
    const std::string bobId = bob.SignInAsGuest();
};

TEST_F(ServerAccess, EachNodeIsReadListenedToAndWrittenOnlyByWhomItShould) {
    const struct {
        std::string path;
        std::string readers, listeners, writers;  // The initials of the stranger, Ada and Bob.
    } rules[] = {
        {"Maintain", "SAB", "SAB", ""},
        {"Version/round", "SAB", "SAB", ""},
        {"Module/Round", "AB", "AB", ""},
        {"Events", "AB", "AB", ""},
        {"GiftCodes/0/code", "AB", "AB", ""},
        {"Recent users", "AB", "AB", ""},
        {"Recent users/3", "AB", "AB", ""},
        {"Users/" + adaId, "A", "A", "A"},
        {"Users/" + adaId + "/lastDeviceID", "A", "A", "A"},
        {"Users/" + adaId + "/userName", "AB", "A", "A"},
        {"Dev users/" + adaId, "A", "A", "A"},
        {"Dev users/" + adaId + "/userName", "A", "A", "A"},
        {"Users/" + adaId + "x", "", "", ""},
        {"Users", "", "", ""},
        {"Dev users", "", "", ""},
        {"Elsewhere/" + adaId, "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& rule : rules) {
        std::string readers, listeners, writers;
        // The first element spells out std::pair, because the compiler can deduce no type from the
        // bare inner braces after it.
        for (const auto& [initial, player] : {std::pair{'S', &stranger}, {'A', &ada}, {'B', &bob}}) {
            if (player->Read(rule.path) != "<denied>") readers += initial;
            auto listener = player->Listen(rule.path);
            player->Frame();
            if (player->TakeHeard().at(0) != "<denied>") listeners += initial;
            // Ended before the write, or the change could be heard and left over for the next
            // rule.
            listener.reset();
            // Any answer but Denied counts as a right to write, so the same record serves even for
            // paths where it makes no sense as a value.
            if (player->Write(rule.path, record) != Status::Denied) writers += initial;
        }
        EXPECT_EQ(readers, rule.readers) << rule.path;
        EXPECT_EQ(listeners, rule.listeners) << rule.path;
        EXPECT_EQ(writers, rule.writers) << rule.path;
    }
}

TEST_F(ServerAccess, AnotherPlayerSeesOnlyTheProfileAndTheCity) {
    const std::pair<const char*, const char*> keys[] = {
        {"userName", "Ada"},
        {"userAssetData/avaId", "4"},
        {"userAssetData/level", "9"},
        {"recordsData/recordRanks", "[1,-1]"},
        {"goldMineData/listGoldFactory", R"([{"tier":2},{"tier":0}])"},
        {"buildingData/upgradeNumber/1", "1"},
        {"resourcesData", R"({"barriers":[{"upgradeNumber":1}],"garage":{"upgradeNumber":6}})"},
        {"resourcesData/turbine/upgradeNumber", ""},
        {"userAssetData", "<denied>"},
        {"userAssetData/listCurrency", "<denied>"},
        {"recordsData/luckyWinTimes", "<denied>"},
        {"goldMineData/listGoldFactory/0/currentCapacity", "<denied>"},
        {"buildingData/isBuilt", "<denied>"},
        {"resourcesData/garage/currentValue", "<denied>"},
        {"chatData", "<denied>"},
    };
    // Some nodes are read with their private parts left out: listGoldFactory loses
    // currentCapacity, and barriers keeps only the first of its two entries. Others, like
    // userAssetData, are refused as a whole. A permitted key that is absent reads as empty, not as
    // denied.
    for (const auto& [key, text] : keys) EXPECT_EQ(bob.Read("Users/" + adaId + '/' + key), text) << key;
    EXPECT_EQ(bob.Read("Users/NOBODYHERE/userName"), "");
}

TEST_F(ServerAccess, APlayerPutsOnlyTheirOwnIdIntoAnExistingRecentSlot) {
    const std::string own = '"' + adaId + '"';
    EXPECT_EQ(ada.Write("Recent users/31/id", own), Status::Ok);
    EXPECT_EQ(bob.Read("Recent users/31/id"), adaId);
    // One slot at a time, however often she signs in.
    EXPECT_EQ(ada.Write("Recent users/5/id", own), Status::Denied);
    EXPECT_EQ(ada.Write("Recent users/31/id", own), Status::Ok);
    EXPECT_EQ(bob.Write("Recent users/5/id", '"' + bobId + '"'), Status::Ok);
    EXPECT_EQ(bob.Write("Recent users/1/id", own), Status::Denied);
    EXPECT_EQ(stranger.Write("Recent users/1/id", R"("")"), Status::Denied);
    // The slots run from 0 to 31 and each has one spelling, so 32 and 01 are refused, as are other
    // fields and paths below id.
    for (const std::string key : {"32/id", "01/id", "1/name", "1/id/id"}) {
        EXPECT_EQ(ada.Write("Recent users/" + key, own), Status::Denied) << key;
    }
    // Empties the list directly in the storage. Afterwards slot 0 is accepted and slot 1 is not,
    // and Ada's former claim to slot 31 no longer holds her back.
    Store(options.service.dataFolder).Set("Recent users", "null");
    EXPECT_EQ(ada.Write("Recent users/1/id", own), Status::Denied);
    EXPECT_EQ(ada.Write("Recent users/0/id", own), Status::Ok);
}

TEST_F(ServerAccess, TheNameQueryFollowsRenamesAndSkipsDevelopmentRecords) {
    const auto query = [](OnlinePlayer& player, const std::string& name) {
        bool found = false;
        const Status status = player.Await([&](auto done) {
            // done is copied, as the lambda that received it has returned by the time the answer
            // comes. found outlives the wait, so a reference is enough.
            player.services.database.UserNameExists(name, [&, done](Status status, bool exists) {
                found = exists;
                done(status);
            });
        });
        return std::pair(status, found);
    };
    EXPECT_EQ(query(bob, "Ada"), std::pair(Status::Ok, true));
    EXPECT_EQ(query(stranger, "Ada"), std::pair(Status::Denied, false));
    ada.Write("Users/" + adaId + "/userName", R"("Eve")");
    // From here on the name Ada stands in a development record only, so the query below must not
    // find it.
    ada.Write("Dev users/" + adaId, record);
    EXPECT_EQ(query(bob, "Eve"), std::pair(Status::Ok, true));
    // User names are compared with their case, so eve does not find Eve, unlike the names used for
    // signing in.
    for (const char* name : {"Ada", "eve", "null", ""}) EXPECT_EQ(query(bob, name), std::pair(Status::Ok, false));
}

TEST_F(ServerAccess, NoPlayerTakesANameThatAnotherHolds) {
    const std::string bobRecord = "Users/" + bobId;
    const std::string adaName = R"({"lastDeviceID":"phone","userName":"Ada"})";
    EXPECT_EQ(bob.Write(bobRecord, adaName), Status::NameTaken);
    EXPECT_EQ(bob.Write(bobRecord, R"({"lastDeviceID":"phone","userName":"Bob"})"), Status::Ok);
    EXPECT_EQ(bob.Write(bobRecord + "/userName", R"("Ada")"), Status::NameTaken);
    EXPECT_EQ(bob.Write("Dev users/" + bobId, adaName), Status::Ok);
    // Saving her own name again is no clash, although Bob's development record now holds it as
    // well.
    EXPECT_EQ(ada.Write("Users/" + adaId, record), Status::Ok);
    EXPECT_EQ(bob.Read("Users/" + adaId + "/userName"), "Ada");
    EXPECT_EQ(bob.Read(bobRecord + "/userName"), "Bob");

    // The check answers as the write does: only another player's name is taken.
    const auto isTaken = [](OnlinePlayer& player, const std::string& name) {
        bool found = false;
        player.Await([&](auto done) {
            player.services.database.UserNameExists(name, [&, done](Status status, bool exists) {
                found = exists;
                done(status);
            });
        });
        return found;
    };
    EXPECT_TRUE(isTaken(bob, "Ada"));
    EXPECT_FALSE(isTaken(ada, "Ada"));
    ada.Write("Users/" + adaId + "/userName", R"("Eve")");
    EXPECT_EQ(bob.Write(bobRecord + "/userName", R"("Ada")"), Status::Ok);

    // Whole records that rename, as the game saves them: the name given up is free, the one taken is not.
    const auto named = [](const std::string& device, const std::string& name) {
        // Each player keeps to one device in these saves, so that a refusal comes from the name
        // and not from OtherDevice.
        return R"({"lastDeviceID":")" + device + R"(","userName":")" + name + "\"}";
    };
    EXPECT_EQ(ada.Write("Users/" + adaId, named("laptop", "Eve")), Status::Ok);
    EXPECT_EQ(ada.Write("Users/" + adaId, named("laptop", "Kim")), Status::Ok);
    // Kim became Ada's with the write before this, which also freed Eve. Once Bob has taken Eve,
    // Ada cannot go back to it.
    EXPECT_EQ(bob.Write(bobRecord, named("phone", "Kim")), Status::NameTaken);
    EXPECT_EQ(bob.Write(bobRecord, named("phone", "Eve")), Status::Ok);
    EXPECT_EQ(ada.Write("Users/" + adaId, named("laptop", "Eve")), Status::NameTaken);
}

TEST_F(ServerAccess, LinkingKeepsTheIdAndNeedsAGuestAndAFreeName) {
    EXPECT_EQ(stranger.Link({"Eve", "correct horse"}), Status::Denied);
    EXPECT_EQ(ada.Link({"Ada", "short"}), Status::Invalid);
    EXPECT_EQ(ada.Link({"Ada", "correct horse"}), Status::Ok);
    EXPECT_FALSE(ada.services.auth.CurrentUser()->isAnonymous);
    EXPECT_EQ(ada.Link({"Other", "correct horse"}), Status::Denied);
    // Differs from Ada's sign-in name only in case, so it counts as the same. Bob stays a guest.
    EXPECT_EQ(bob.Link({"ADA", "battery staple"}), Status::NameTaken);
    EXPECT_TRUE(bob.services.auth.CurrentUser()->isAnonymous);

    EXPECT_EQ(bob.SignIn({"Ada", "battery staple"}), Status::WrongCredential);
    EXPECT_EQ(bob.Read("Users/" + adaId), "<denied>");
    // An unknown name gets the same answer as a wrong password, so the status does not tell which
    // names exist.
    EXPECT_EQ(stranger.SignIn({"Nobody", "correct horse"}), Status::WrongCredential);
    EXPECT_EQ(stranger.SignIn({"Ada", "correct horse"}), Status::Ok);
    EXPECT_EQ(stranger.services.auth.CurrentUser()->id, adaId);
}

TEST_F(ServerAccess, ALateUploadCannotEvictTheDeviceThatTookOver) {
    const std::string device = "Users/" + adaId + "/lastDeviceID";
    const auto listener = ada.Listen(device);
    ada.Link({"Ada", "correct horse"});
    OnlinePlayer& phone = NewPlayer();
    phone.SignIn({"Ada", "correct horse"});
    // Writing this one field is how a device takes over. From then on a whole record that names
    // laptop is refused, and so is deleting the record, which names no device.
    EXPECT_EQ(phone.Write(device, R"("phone")"), Status::Ok);

    EXPECT_EQ(ada.Write("Users/" + adaId, record), Status::OtherDevice);
    EXPECT_EQ(ada.Write("Users/" + adaId, "null"), Status::OtherDevice);
    EXPECT_EQ(phone.Write("Users/" + adaId, R"({"lastDeviceID":"phone"})"), Status::Ok);

    ada.services.auth.SignOut();
    ada.CatchUp();
    phone.Write(device, R"("unheard after signing out")");
    ada.CatchUp();
    // The phone's whole record repeats the same device, which is no change and is not heard a
    // second time.
    EXPECT_THAT(ada.heard, ElementsAre("laptop", "phone"));
}

TEST_F(ServerAccess, NobodyChatsUnderAnotherId) {
    // In order: another player's id, an id with a letter too many, no id at all, Bob's id with the
    // name that Ada's record holds, and a name of 256 letters.
    for (const auto& [player, sender] : {std::pair{&bob, adaId + "-Ada"},
                                         {&bob, bobId + "x-Bob"},
                                         {&stranger, "-Eve"},
                                         {&bob, bobId + "-Ada"},
                                         {&bob, bobId + "-" + std::string(256, 'B')}}) {
        const auto client = player->JoinChat("eu", sender);
        EXPECT_THAT(player->heard, IsEmpty());
        // The refusal arrives as a lone disconnected, with no connected before it.
        player->Run(1.1);
        EXPECT_THAT(player->TakeHeard(), ElementsAre("disconnected")) << sender;
    }
}

TEST_F(ServerAccess, ChatReachesTheSubscribersOfOneChannelInOneRegion) {
    const auto adaChat = ada.JoinChat("eu", adaId + "-Ada");
    // The name starts after the hyphen that ends the id and may contain more of them: Bob-Jr
    // arrives whole.
    const auto bobChat = bob.JoinChat("eu", bobId + "-Bob-Jr");
    const auto farChat = stranger.JoinChat("us", stranger.SignInAsGuest() + "-Eve");
    bobChat->Publish("World", "t:3|a|b:c");
    bobChat->Publish("Unsubscribed", "lost");
    // Follows his own message at once, so Bob no longer hears it, while Ada does.
    bobChat->Unsubscribe("World");
    // Lets Bob's messages through before Ada publishes, which fixes the order in which she hears
    // them.
    bob.CatchUp();
    adaChat->Publish("World", "st:0|2-15");
    for (OnlinePlayer* player : {&ada, &bob, &stranger}) player->CatchUp();
    EXPECT_THAT(ada.heard, ElementsAre("connected", "in World", "Bob-Jr: t:3|a|b:c", "Ada: st:0|2-15"));
    EXPECT_THAT(bob.heard, ElementsAre("connected", "in World"));
    EXPECT_THAT(stranger.heard, ElementsAre("connected", "in World"));
}

TEST_F(ServerAccess, ChatPayloadsRateAndChannelsAreBounded) {
    options.service.limits.chatMessages = {.burst = 2, .perSecond = 0};
    Restart();
    OnlinePlayer& eve = NewPlayer();
    const auto chat = eve.JoinChat("eu", eve.SignInAsGuest() + "-Eve");
    // 1025 bytes exceed the size limit and use up none of the allowance. 1024 and 1 take the burst
    // of 2, and with no refill the last message is dropped.
    for (const std::size_t size : {1025, 1024, 1, 2}) chat->Publish("World", std::string(size, 'x'));
    eve.CatchUp();
    EXPECT_THAT(eve.heard, ElementsAre("connected", "in World", "Eve: " + std::string(1024, 'x'), "Eve: x"));
    // World is the first channel and 2 to 32 bring the count to 32, so 33 is the one refused.
    for (int i = 2; i <= 33; ++i) chat->Subscribe(std::to_string(i));
    eve.Frame();
    EXPECT_EQ(eve.heard.back(), "not in 33");
    EXPECT_EQ(chat->SubscribedChannels().size(), 32u);
}

}  // namespace
}  // namespace gw::server
