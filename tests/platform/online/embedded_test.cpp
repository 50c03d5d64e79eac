/*
 * Runs the online services on a temporary folder and a virtual clock and checks them through the
 * calls a game would make. Requests are answered through callbacks while the services are polled,
 * so tests advance frames or seconds before they look at what was heard. The operator's handle
 * changes data or stops the services from the other side. Restart builds a new player on the same
 * folder, which shows what was really stored.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.hpp"
#include "support/online_player.hpp"
#include "support/temp_folder.hpp"

namespace gw::online {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

class OnlineEmbedded : public testing::Test {
protected:
    // Ends the old player before a new one opens the same folder with the current options. What
    // the old one had heard goes with it.
    void Restart() {
        player.reset();
        player.emplace(options);
    }

    EmbeddedControl& Operator() { return *player->services.Embedded(); }

    // The order matters: options take the folder's path, player takes the options, and on
    // destruction the player goes before its folder.
    TempFolder folder;
    ServicesOptions options{.dataFolder = folder.Path(),
                            .assetsFolder = testAssets,
                            .startTime = sys_days(2028y / February / 28) + 23h + 59min,
                            .quickAndUnsafe = true};
    std::optional<OnlinePlayer> player{options};
};

TEST_F(OnlineEmbedded, TimeFollowsTheVirtualClock) {
    EXPECT_EQ(player->Time(), "02-28-2028/23:59:00");
    // 65 seconds after 23:59:00 is 00:00:05 of the next day, which is the 29th because 2028 is a
    // leap year.
    player->Run(65);
    EXPECT_EQ(player->Time(devTimePath), "02-29-2028/00:00:05");
    EXPECT_EQ(player->Time("/other"), "<unreachable>");
}

TEST_F(OnlineEmbedded, AnAnswerComesInTheFrameAfterItsCall) {
    int answers = 0;
    player->services.database.Read("Maintain", [&](Status, const Snapshot&) { ++answers; });
    player->services.database.SetJson("Maintain", "not JSON", [&](Status) { ++answers; });
    player->services.Poll(0);
    player->services.Settle();
    // Settling delivers nothing by itself; the next poll runs the callbacks. Even the text that
    // cannot be parsed is answered there and not inside the call.
    EXPECT_EQ(answers, 0);
    player->services.Poll(0.02);
    EXPECT_EQ(answers, 2);
}

TEST_F(OnlineEmbedded, ANewDatabaseIsSeededFromTheFirstStart) {
    player->SignInAsGuest();
    // Restarted 100 days later, in June, the database must still hold dates near the first start,
    // such as 1 March, two days after 28 February.
    options.startTime = *options.startTime + days(100);
    Restart();
    const std::pair<const char*, const char*> nodes[] = {
        {"Maintain", R"({"isActive":false,"url":""})"},
        {"Version/round", "1.1"},
        {"Module/Round/rounds", R"([{"zombies":3},{"bosses":[2],"zombies":5}])"},
        {"Events/Diamond events/Multiple all packs/startTime",
         R"({"day":1,"hour":0,"minute":0,"month":3,"second":0,"year":2028})"},
        {"Events/Potion events/Noel events/isActive", "true"},
        {"Events/Potion events/Sale events/startTime/day", "28"},
        {"Events/Game events/XmasWheel/endTime/day", "19"},
        {"GiftCodes/0/idReward", "7"},
    };
    for (const auto& [path, text] : nodes) EXPECT_EQ(player->Read(path), text) << path;
    EXPECT_EQ(Operator().Get("Recent users").ChildCount(), 32u);
    EXPECT_EQ(Operator().Get("").Child("Recent users").Child(31).Child("id").Text().size(), 20u);
}

TEST_F(OnlineEmbedded, NewShippedDataReplacesTheOldButNotTheOperators) {
    Operator().Set("Version/ver android", R"("9.0")");
    options.assetsFolder = folder.Path() / "assets";
    ASSERT_FALSE(device::WriteFileAtomically(options.assetsFolder / "Data/seed.json",
                                             R"({"Version": {"ver android": "1.1.0", "round": "1.2"}})"));
    Restart();
    // The shipped round moves to 1.2, while the operator's 9.0 outlasts the 1.1.0 in the new seed.
    EXPECT_EQ(player->Read("Version"), R"({"round":"1.2","ver android":"9.0"})");
}

TEST_F(OnlineEmbedded, TheTreeKeepsListsAsNumberedChildrenAndNothingEmpty) {
    const std::string record = "Users/" + player->SignInAsGuest();
    const struct {
        const char *path, *value, *recordAfter;
    } steps[] = {
        {"", R"({"a":[1,2],"none":[],"deep":{"none":[{}]}})", R"({"a":[1,2]})"},
        {"/a/2", "3.5", R"({"a":[1,2,3.5]})"},
        {"/a/0", "null", R"({"a":{"1":2,"2":3.5}})"},
        {"/a/0/b", R"("é")", R"({"a":[{"b":"é"},2,3.5]})"},
        {"/a/1/missing", "null", R"({"a":[{"b":"é"},2,3.5]})"},
        {"/a", R"({"01":true})", R"({"a":{"01":true}})"},
        {"/a", "[]", ""},
    };
    // Each step builds on the tree that the one before it left. Removing item 0 leaves the keys 1
    // and 2, which read back as an object; filling 0 again turns them back into a list. The key 01
    // is not a list number, and a record with nothing left in it reads as an empty text.
    for (const auto& step : steps) {
        EXPECT_EQ(player->Write(record + step.path, step.value), Status::Ok) << step.value;
        EXPECT_EQ(player->Read(record), step.recordAfter) << step.value;
    }
    EXPECT_EQ(player->Write(record, R"({"a/b":1})"), Status::Invalid);
    EXPECT_EQ(player->Write(record + "//a", "1"), Status::Invalid);
}

TEST(OnlineSnapshot, GivesTextsAndChildrenThatOutliveIt) {
    // The parent is a temporary that dies at the end of this statement, so the child must keep its
    // data alive by itself.
    const Snapshot list = Snapshot(nlohmann::json::parse(R"({"a":[3.0,0.1,-7,true,"x"]})")).Child("a");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) texts.push_back(list.Child(i).Text());
    EXPECT_THAT(texts, ElementsAre("3", "0.1", "-7", "true", "x"));
    EXPECT_FALSE(list.Child("5/deeper").Exists());
    EXPECT_EQ(list.Child(4).ChildCount(), 0u);
}

TEST_F(OnlineEmbedded, TheSignInAndALastMomentSaveSurviveTheRun) {
    const std::string id = player->SignInAsGuest();
    EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9]{20}"));
    // No answer is awaited and no frame runs, so the write has to get through while Restart ends
    // the player.
    player->services.database.SetText("Users/" + id + "/userName", "Ada");
    Restart();
    EXPECT_EQ(player->services.auth.CurrentUser().value().id, id);
    EXPECT_EQ(player->Read("Users/" + id + "/userName"), "Ada");

    player->services.auth.SignOut();
    EXPECT_EQ(player->Read("Users/" + id), "<denied>");
    Restart();
    EXPECT_FALSE(player->services.auth.CurrentUser());
}

TEST_F(OnlineEmbedded, SecretsAreKeptFromOthersAndASignOutRevokesTheToken) {
    player->SignInAsGuest();
    ASSERT_EQ(player->Link({"Ada", "correct horse"}), Status::Ok);
    const fs::path file = folder.Path() / "account/sign-in.json";
    const std::string signIn = device::ReadFile(file).value();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& entry : fs::directory_iterator(folder.Path() / "services")) {
        const std::string bytes = device::ReadFile(entry.path()).value();
        EXPECT_EQ(bytes.find(nlohmann::json::parse(signIn)["token"].get<std::string>()), bytes.npos);
        EXPECT_EQ(bytes.find("correct horse"), bytes.npos);
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    player->services.auth.SignOut();
    // The file is again as it was before the sign-out, so the refusal after the restart has to
    // come from the services, which no longer accept the token.
    ASSERT_FALSE(device::WriteFileAtomically(file, signIn));
    Restart();
    EXPECT_EQ(player->Read("Events"), "<denied>");
    EXPECT_FALSE(player->services.auth.CurrentUser());
}

TEST_F(OnlineEmbedded, ASignInThatCannotBeKeptOrWasOvertakenBySignOutFails) {
    Auth& auth = player->services.auth;
    EXPECT_EQ(player->Await([&](auto done) {
        auth.SignInAnonymously(done);
        // Called before the sign-in is answered, so the sign-in must fail rather than leave a user
        // signed in afterwards.
        auth.SignOut();
    }),
              Status::Denied);
    // With a file of this name there can be no folder for sign-in.json. The stream cannot open an
    // existing folder and would fail silently, so no sign-in may succeed earlier in this test.
    std::ofstream(folder.Path() / "account") << "a file in the folder's place";
    EXPECT_EQ(player->Await([&](auto done) { auth.SignInAnonymously(done); }), Status::StorageFailed);
    EXPECT_FALSE(auth.CurrentUser());
}

TEST_F(OnlineEmbedded, GuessesAreLimitedForEachNameWhateverItsCase) {
    player->SignInAsGuest();
    ASSERT_EQ(player->Link({"Ada", "correct horse"}), Status::Ok);
    for (int guess = 0; guess < 7; ++guess) EXPECT_EQ(player->SignIn({"ADA", "wrong horse"}), Status::WrongCredential);
    // Seven misses on ADA count against ada too, and then even the right password has to wait.
    EXPECT_EQ(player->SignIn({"ada", "correct horse"}), Status::RateLimited);
    player->Run(31);
    EXPECT_EQ(player->SignIn({"ada", "correct horse"}), Status::Ok);
}

TEST_F(OnlineEmbedded, ASeedRepeatsTheUserIds) {
    const TempFolder first, second;
    options.idSeed = 5;
    options.dataFolder = first.Path();
    const std::string id = OnlinePlayer(options).SignInAsGuest();
    // A later player on the same folder gets a new id, while a new folder starts the seed's
    // sequence again.
    EXPECT_NE(OnlinePlayer(options).SignInAsGuest(), id);
    options.dataFolder = second.Path();
    EXPECT_EQ(OnlinePlayer(options).SignInAsGuest(), id);
}

TEST_F(OnlineEmbedded, ListenersHearWhatChangedDuringAnOutageAndNothingTwice) {
    const std::string device = "Users/" + player->SignInAsGuest() + "/lastDeviceID";
    player->Write(device, R"("mine")");
    auto deviceListener = player->Listen(device);
    const auto maintenanceListener = player->Listen("Maintain/isActive");
    player->Frame();
    EXPECT_THAT(player->TakeHeard(), ElementsAre("mine", "false"));

    Operator().SetRunning(false);
    EXPECT_EQ(player->Read("Maintain"), "<unreachable>");
    EXPECT_EQ(player->Time(), "<unreachable>");
    Operator().Set(device, R"("theirs")");
    player->Run(5);
    Operator().SetRunning(true);
    // Leaves time for the listeners to be connected again. The value changed in the outage arrives
    // once, and false is not repeated because it did not change.
    player->Run(1.1);
    EXPECT_THAT(player->TakeHeard(), ElementsAre("theirs"));

    deviceListener.reset();
    Operator().Set(device, R"("unheard")");
    Operator().Set("Maintain", R"({"isActive":true})");
    player->Frame();
    EXPECT_THAT(player->TakeHeard(), ElementsAre("true"));
}

TEST_F(OnlineEmbedded, ChatHistoryIsTheLastFiftyAndComesAFrameAfterSubscribing) {
    const std::string sender = player->SignInAsGuest() + "-Ada";
    auto client = player->JoinChat("eu", sender);
    for (int i = 1; i <= 53; ++i) {
        client->Publish("World", std::to_string(i));
        player->Run(1);
    }
    EXPECT_EQ(player->heard.back(), "Ada: 53");

    Restart();
    client = player->services.chat.Connect("eu", sender, player->RecordChat());
    player->Frame();
    client->Subscribe("World");
    // A repeated subscription is reported once and must not deliver the history twice.
    client->Subscribe("World");
    client->Publish("World", "live");
    player->Frame();
    EXPECT_THAT(player->TakeHeard(), ElementsAre("connected", "in World"));
    player->Frame();
    // Fifty stored messages, 4 to 53, and the live one, which does not count among the fifty.
    ASSERT_EQ(player->heard.size(), 51u);
    EXPECT_EQ(player->heard.front(), "Ada: 4");
    EXPECT_EQ(player->heard.back(), "Ada: live");
}

TEST_F(OnlineEmbedded, AChatThatReconnectsFromItsOwnCallbackTriesOnceASecond) {
    const std::string sender = player->SignInAsGuest() + "-Ada";
    std::unique_ptr<ChatClient> client;
    std::vector<double> losses;
    std::function<void()> connect = [&] {
        // Reconnecting replaces client, so the old client is destroyed while its own callback
        // runs. The line after connect() still uses the captures and must find them alive.
        client = player->services.chat.Connect("us", sender, {.onDisconnected = [&] {
                                                   connect();
                                                   losses.push_back(player->now);
                                               }});
    };
    connect();
    player->Frame();
    Operator().SetRunning(false);
    player->Run(5);
    // Attempts made in every frame would also pass this check, so the loop below measures the gaps
    // between them.
    ASSERT_GE(losses.size(), 4u);
    for (std::size_t i = 1; i < losses.size(); ++i) EXPECT_GE(losses[i] - losses[i - 1], 1.0);
    Operator().SetRunning(true);
    player->Run(3);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(OnlineEmbedded, AChatEndsOnceByDisconnectOrSignOutAndSilentlyWhenDestroyed) {
    const std::string sender = player->SignInAsGuest() + "-Ada";
    // The result is dropped, so this client is destroyed at once, and no disconnected appears for
    // it in the list below.
    player->JoinChat("us", sender);
    auto client = player->JoinChat("us", sender);
    EXPECT_THAT(player->TakeHeard(), ElementsAre("connected", "in World", "connected", "in World"));

    client->Publish("World", "too late");
    client->Disconnect();
    EXPECT_THAT(player->heard, IsEmpty());
    player->Frame();
    EXPECT_THAT(player->TakeHeard(), ElementsAre("disconnected"));

    client = player->JoinChat("asia", sender);
    player->services.auth.SignOut();
    player->Run(2);
    EXPECT_THAT(player->TakeHeard(), ElementsAre("connected", "in World", "disconnected"));
}

TEST_F(OnlineEmbedded, AnalyticsAreWrittenOnlyWhenOnAndStayBounded) {
    Analytics& analytics = player->services.analytics;
    const fs::path file = folder.Path() / "analytics.jsonl";
    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId("me");
    analytics.LogEvent("reward", {{"day", 3}, {"room", "World"}});
    analytics.Flush();
    EXPECT_EQ(device::ReadFile(file), R"({"event":"reward","parameters":{"day":3,"room":"World"},"properties":{},)"
                                      R"("time":"2028-02-28T23:59:00Z","user":"me"})"
                                      "\n");

    // The events hold about 4 MB of text. file_size throws if a file is missing, so the check of
    // the .old file also proves that the log was split.
    for (int i = 0; i < 40; ++i) analytics.LogEvent("large", {{"text", std::string(100'000, 'x')}});
    analytics.Flush();
    EXPECT_LE(fs::file_size(file), Analytics::maxFileBytes);
    EXPECT_LE(fs::file_size(file.string() + ".old"), Analytics::maxFileBytes);
}

TEST_F(OnlineEmbedded, AnAdRewardsOnlyWhenWatchedToItsEnd) {
    Ads& ads = player->services.ads;
    std::shared_ptr<Ad> ad;
    // onClosed replaces ad while the closing ad is still in its own callback, and the push_back
    // after load() relies on the captures outliving that.
    std::function<void()> load = [&] {
        ad = ads.Load(AdKind::Rewarded, "unit",
                      {.onRewarded = [&](const std::string&, int) { player->heard.push_back("rewarded"); },
                       .onClosed =
                           [&] {
                               load();
                               player->heard.push_back("closed");
                           }});
    };
    load();
    ad->Show();
    // An ad shown before it has loaded does not appear.
    EXPECT_THAT(ads.VisibleCards(), IsEmpty());
    player->Run(1);
    ad->Show();
    player->Run(2);
    EXPECT_EQ(ads.VisibleCards().size(), 1u);
    player->Run(2);
    EXPECT_THAT(player->TakeHeard(), ElementsAre("rewarded", "closed"));

    ad->Show();
    // Hidden before its end, the ad closes without a reward. It is the one that the first onClosed
    // loaded.
    ad->Hide();
    player->Run(5);
    EXPECT_THAT(player->TakeHeard(), ElementsAre("closed"));
}

}  // namespace
}  // namespace gw::online
