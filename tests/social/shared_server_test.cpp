/*
 * Plays whole games against a server in a process of its own, together with other players who
 * chat, visit, compete for a name or store broken data. The fixture starts the server and points
 * the game's options at it before a game begins. The other player is either a second game in a
 * forked process or an OnlinePlayer that reads and writes records directly. Waits are in virtual
 * time, which a process waiting for a real answer uses up quickly, hence the long patience.
 */
#include <sys/prctl.h>
#include <sys/wait.h>

#include "backend/account_test.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "core/app/internet_checker.hpp"
#include "core/media/load_source.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "social/players/change_user_name_dialog.hpp"
#include "support/online_player.hpp"
#include "support/server_process.hpp"

namespace gw {
namespace {

using testing::HasSubstr;

/// Real games against a real server.
class SharedServer : public AccountTest {
protected:
    /// Of virtual time, which runs far ahead of the other game's.
    static constexpr float patienceSeconds = 3000;

    SharedServer() { options.serverUrl = server.Url(); }

    void UntilChatShows(std::string_view text) {
        const auto isShown = [&] {
            return driver->IsVisible("chatBox") && driver->TextOf("chatBox").find(text) != std::string::npos;
        };
        driver->Until(isShown, text, patienceSeconds);
    }

    void Say(std::string_view text) {
        // Outlasts the cooldown between sends, which would otherwise refuse the line.
        driver->Wait(5);
        driver->Tap("messageInput");
        driver->Type(std::string(text) + "\n");
        UntilChatShows(text);
    }

    void VisitSender() {
        driver->Tap("visitBtn");
        driver->UntilScene("OtherUserMap");
        driver->UntilVisible("host");
    }

    static std::size_t FactoryCount() { return SceneTree::Root()->GetAll<FactoryLook>().size(); }

    void LinkAs(std::string_view account) {
        for (const char* id : {"avaBg", "changeUserNameBtn", "linkSocialBtn"}) driver->Tap(id);
        driver->Type(account);
        driver->Tap("passwordInput");
        driver->Type("gold-dust");
        driver->Tap("credentialDialog/confirmBtn");
        driver->UntilGone("accountDialog/panel");
        driver->Wait(1);
    }

    void AskForName(std::string_view name) {
        for (const char* id : {"avaBg", "changeUserNameBtn", "nameInput"}) driver->Tap(id);
        driver->Type(name);
        driver->Tap("changeUserNameDialog/freeBtn");
    }

    // Ann's half of the two-player test, run in the child process. Its steps answer those of the
    // parent: she says "hello" only after her city is stored, then waits for "nice city" before
    // she looks for the sticker and makes her own visit.
    void PlayAnn() {
        StartAtHome([](LocalData& record) {
            record.userAssetData->level = 11;
            record.buildingData->upgradeNumber = {0, 2, 0, 0, 0, 4};
        });
        for (const char* id : {"avaBg", "changeUserAvaBtn", "avaBtn5", "changeAvaBtn", "userProfileDialog/closeBtn"}) {
            driver->Tap(id);
        }
        LinkAs("ann");
        AskForName("Annie");
        driver->UntilGone("changeUserNameDialog/panel");
        driver->Tap("userProfileDialog/closeBtn");
        // The other game is told to visit only once the city that it will see is stored.
        SyncResult uploaded = SyncResult::Failed;
        CloudManager::Instance->StartTask(CloudManager::SaveAndUpload(uploaded));
        driver->Until([&] { return uploaded == SyncResult::Done; }, "the upload", patienceSeconds);
        driver->Tap("openChatBtn");
        Say("hello");
        UntilChatShows("nice city");
        ASSERT_TRUE(driver->IsVisible("otherSide/sticker"));
        EXPECT_EQ(driver->TryFind("otherSide/sticker")->Get<Image>()->GetPicture(), Picture("stickers/0/3"));
        driver->Tap("ava");
        VisitSender();
        // The other game starts at level 3, and a level is shown as one more than it is stored.
        EXPECT_EQ(driver->TextOf("host/levelText"), "Lv.4");
    }

    /// Another player, on a guest account of their own with a named record.
    online::OnlinePlayer& SignInBea() {
        bea.emplace(online::ServicesOptions{.dataFolder = beasFolder.Path(), .serverUrl = server.Url()});
        beasRecord = "Users/" + bea->SignInAsGuest();
        EXPECT_EQ(bea->Write(beasRecord, R"({"userName": "Bea"})"), online::Status::Ok);
        return *bea;
    }

    /// What another player reads of the game's stored record.
    std::string Stored(std::string_view key) {
        bea->CatchUp();
        return bea->Read(RecordPath(key));
    }

    /// Saves at once, and waits for the upload to end.
    SyncResult Upload() {
        SyncResult uploaded = SyncResult::Failed;
        // Failed is both the starting value and a possible result, so the result alone cannot tell
        // that the upload has ended.
        bool isOver = false;
        // The references are parameters and not captures: the lambda is gone once this statement
        // ends, while the task runs on and would find its captures destroyed. The two locals live
        // until the wait below is over.
        CloudManager::Instance->StartTask([](SyncResult& result, bool& over) -> Task {
            co_await CloudManager::SaveAndUpload(result);
            over = true;
        }(uploaded, isOver));
        driver->Until([&] { return isOver; }, "the upload", patienceSeconds);
        return uploaded;
    }

    TempFolder serverFolder;
    // Members are destroyed in reverse order, so the other player goes before the server, and the
    // server before the folder that it keeps its data in.
    ServerProcess server{GOLDWALL_SERVER, serverFolder.Path(), "assets"};
    TempFolder beasFolder;
    std::optional<online::OnlinePlayer> bea;
    std::string beasRecord;
};

TEST_F(SharedServer, TwoPlayersTalkAndVisitEachOther) {
    const TempFolder annsFolder;
    // Forked before either game starts, so each process builds its own and they meet only through
    // the server.
    const pid_t ann = fork();
    if (ann == 0) {
        // Ends Ann's game if this process dies early, instead of leaving it to wait for an answer.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        options.dataFolder = annsFolder.Path();
        // An exception must not leave the child's branch, or the child would unwind into the test
        // runner that it shares with the parent.
        EXPECT_NO_THROW(PlayAnn());
        // Leaves without running destructors, since the server and the folders that the child
        // inherited are still in use by the parent. A failed check becomes exit status 1.
        _exit(HasFailure());
    }

    options.seed = 2;
    StartAtLevel(3);
    driver->Until([&] { return driver->TextOf("openChatBtn") == "1"; }, "an unread message", patienceSeconds);
    driver->Tap("openChatBtn");
    UntilChatShows("hello");
    driver->Tap("ava");
    driver->UntilVisible("visitBtn");
    EXPECT_EQ(driver->TextOf("playerProfileDialog/nameText"), "Annie");
    EXPECT_EQ(driver->TryFind("playerProfileDialog/avaImage")->Get<Image>()->GetPicture(), LoadSource::Avatar(5));
    VisitSender();
    // Ann's stored level 11 and upgrade number 2 are shown as 12 and 3.
    EXPECT_EQ(driver->TextOf("host"), "Annie Lv.12");
    EXPECT_EQ(driver->TextOf("TechCenter"), "Tech Center (Lv.3)");
    driver->Tap("homeBtn");
    driver->UntilScene("MainMenu");

    LinkAs("bob");
    // Ann stored this name before she spoke, so it must be refused here.
    AskForName("Annie");
    driver->UntilVisible("checkNameText");
    EXPECT_THAT(driver->TextOf("checkNameText"), HasSubstr("taken"));
    for (const char* id : {"changeUserNameDialog/closeBtn", "userProfileDialog/closeBtn", "openChatBtn"})
        driver->Tap(id);
    driver->Tap("openStickerPanelBtn");
    // The sticker goes first, because Ann takes "nice city" as the sign that both have arrived.
    driver->Tap("stickerBtn3");
    driver->UntilVisible("ownSide/sticker");
    Say("nice city");

    int status = -1;
    waitpid(ann, &status, 0);
    // Zero means that Ann's game ended by itself with no failed check. A signal or a failure gives
    // another value.
    EXPECT_EQ(status, 0);
}

TEST_F(SharedServer, AGameThatWaitsLongForAnotherPlayerStaysOnline) {
    Driver& game = StartAtHome();
    game.Until([] { return InternetChecker::isAvailableNw; }, "the chat", patienceSeconds);
    // The frames of a wait make round trips to the server, even a few to a frame more than it lets a connection make
    // at once.
    int frames = 0;
    bool wentOffline = false;
    const auto isOver = [&] {
        // Kept once true, so a short loss in the middle of the wait is noticed even if the link is
        // back at the end.
        wentOffline = wentOffline || !InternetChecker::isAvailableNw;
        return ++frames > 5000;
    };
    game.Until(isOver, "a long wait", patienceSeconds);
    EXPECT_FALSE(wentOffline);
}

TEST_F(SharedServer, OfTwoPlayersWhoAskForOneNameAtOnceTheSecondKeepsTheirsAndSavesOn) {
    online::OnlinePlayer& other = SignInBea();
    Driver& game = StartAtHome();
    const std::string ownName = LocalDataManager::localUserName;
    Dialog::OpenChangeUserNameDialog();
    ChangeUserNameDialog::Instance->Find<InputField>("nameInput")->SetText("Zed");
    ChangeUserNameDialog::Instance->Find<Button>("freeBtn")->Click();
    // The server has told the game that the name is free, and the other player stores it before the game goes on.
    Online().Settle();
    ASSERT_EQ(other.Write(beasRecord + "/userName", R"("Zed")"), online::Status::Ok);
    game.Wait(1);
    // A change made after the name was lost: it must still be stored, so the refused name may not
    // hold up later saves.
    Level() = 6;
    EXPECT_EQ(Upload(), SyncResult::Done);
    EXPECT_EQ(Stored("userAssetData/level"), "6");
    EXPECT_EQ(Stored("userName"), ownName);
    EXPECT_EQ(other.Read(beasRecord + "/userName"), "Zed");
    EXPECT_EQ(LocalDataManager::localUserName, ownName);
    // The free rename is still there, as the name was not obtained.
    EXPECT_EQ(UserAssetManager::Instance->data->changeUserNameTimes, 1);
    ASSERT_TRUE(game.IsVisible("checkNameText"));
    EXPECT_EQ(game.TextOf("checkNameText"), "That name is already taken.");
}

TEST_F(SharedServer, ASaveWhoseNameAnotherPlayerHoldsGoesUpUnderTheStoredOne) {
    SignInBea();
    Driver& game = StartAtHome();
    const std::string ownName = LocalDataManager::localUserName;
    // As a game left it that took a name before the server could say that it was gone.
    LocalDataManager::localUserName = "Bea";
    Level() = 6;
    EXPECT_EQ(Upload(), SyncResult::Done);
    EXPECT_EQ(Stored("userAssetData/level"), "6");
    EXPECT_EQ(LocalDataManager::localUserName, ownName);
    // The file has the stored name as well, so the next start does not bring the other one back.
    EXPECT_EQ(SavedFile().userName, ownName);
    const std::string notice = "Another player took Bea first. You are " + ownName + " again.";
    game.Until([&] { return game.TextOf("textBg") == notice; }, "the notice");
}

TEST_F(SharedServer, AHostileClientBreaksNothingAndHidesNothing) {
    const TempFolder folder;
    online::OnlinePlayer mallory({.dataFolder = folder.Path(), .serverUrl = server.Url()});
    const std::string id = mallory.SignInAsGuest();
    std::string factories = R"({"tier": -4}, {"tier": "x"}, 7)";
    // With the three malformed entries this makes 103 factories, of which the visited city shows
    // 58.
    for (int i = 0; i < 100; ++i) factories += R"(, {"tier": 99})";
    // The name holds a line break and a character that reverses the direction of text, both as
    // JSON escapes. Other values are negative, huge or of the wrong type.
    const std::string record = R"({"userName": "<color=#f00>\n\u202eand a long tail",
        "userAssetData": {"avaId": -3, "level": 2147483647}, "recordsData": {"recordRanks": [99, -99, 1.5, "x"]},
        "buildingData": {"upgradeNumber": [-1, 1e30]}, "resourcesData": {"turbine": {"upgradeNumber": [1]}},
        "goldMineData": {"listGoldFactory": [)" +
                               factories + "]}}";
    ASSERT_EQ(mallory.Write("Users/" + id, record), online::Status::Ok);
    const auto chat = mallory.JoinChat("asia", id + "-<color=#f00>\nM", "World Channel");
    const std::string huge = "t:-7|" + std::string(900, 'W');
    for (const char* payload : {"junk", "st:0|99-99", "t:x|y", huge.c_str(), "t:999|<color=#f00>a\tb", "t:0|last"}) {
        chat->Publish("World Channel", payload);
    }
    mallory.CatchUp();

    Driver& game = StartAtHome();
    // Three of the six lines are malformed and not counted. The avatars -7 and 999 do not exist,
    // but their lines stay.
    game.Until([&] { return game.TextOf("openChatBtn") == "3"; }, "the history");
    game.Tap("openChatBtn");
    UntilChatShows("last");
    // The line break in the name and the tab become spaces, the 900 letters are cut to 200, and
    // the colour tag is shown as plain text.
    EXPECT_EQ(game.TextOf("chatBox"), "<color=#f00> M " + std::string(200, 'W') + " <color=#f00>a b last");
    game.Tap("ava");
    game.UntilVisible("visitBtn");
    // The largest int is held to 10000 rather than raised by one, which would overflow.
    EXPECT_EQ(game.TextOf("playerProfileDialog/levelText"), "Level 10000");
    VisitSender();
    // The name is cut to 16 characters: twelve of the tag, two spaces for the line break and the
    // direction mark, and "an".
    EXPECT_EQ(game.TextOf("host"), "<color=#f00>  an Lv.10000");
    // An upgrade number that is a list counts as 0, which is shown as level 1.
    EXPECT_EQ(game.TextOf("Turbine"), "Wind Turbine (Lv.1)");
    EXPECT_EQ(FactoryCount(), 58u);
}

}  // namespace
}  // namespace gw
