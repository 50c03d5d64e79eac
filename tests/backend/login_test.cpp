/*
 * Plays the account's life through the real login: signing in, linking, resetting, logging out,
 * and moving between devices. The rule behind most tests is that the record's lastDeviceID names
 * the device that owns it, and a device that is not the owner must ask before it claims the record
 * and must not upload over it. Tests play the other device by editing the embedded server, or stop
 * that server at a chosen moment. LoginOnServer repeats the central cases against a separate
 * server process, with real second devices.
 */
#include "backend/account_test.hpp"
#include "backend/login/login_display_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/time/world_clock_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "support/server_process.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Login : public AccountTest {
protected:
    void TapInAccountDialog(std::string_view button) {
        Dialog::OpenLoginDialog();
        driver->Tap(button);
    }

    // Types into both fields in one go: twenty backspaces clear old text, the first newline moves
    // on to the password and the second submits. An earlier entry of more than 20 characters would
    // not be fully cleared.
    void Enter(std::string_view name, std::string_view password) {
        const std::string erase(20, '\b');
        driver->Tap("nameInput");
        driver->Type(fmt::format("{0}{1}\n{0}{2}\n", erase, name, password));
        driver->Wait(0.2f);
    }

    void Link() {
        TapInAccountDialog("linkSocialBtn");
        Enter("miner", "gold-dust");
        // A failed ASSERT returns from Link() only; the calling test goes on.
        ASSERT_FALSE(CloudManager::IsGuest());
    }

    void ExpectBox(const std::string& text) {
        driver->UntilVisible("messageBox/contentText");
        EXPECT_THAT(driver->TextOf("messageBox/contentText"), HasSubstr(text));
    }

    /// Leaves this device with level 3, and the account at level 9 on another.
    void LoseTheAccountWhileClosed() {
        // The first run has to end before Launch() starts a game in this process. The cloud is
        // then edited before the driver is told to wait, so the login meets the new owner.
        PlayToLevel(3);
        Launch();
        Server().Set(RecordPath("lastDeviceID"), R"("other")");
        Server().Set(RecordPath("userAssetData/level"), "9");
    }

    std::string Owner() { return Server().Get(RecordPath("lastDeviceID")).Text(); }
};

TEST_F(Login, MaintenanceDuringPlaySavesAndLeadsToItsPage) {
    StartAtLevel(3);
    // No save period passes after this change, so a 4 in the cloud can only come from the save
    // that maintenance sets off.
    Level() = 4;
    Server().Set("Maintain", R"({"isActive": true, "url": "https://example.org/status"})");
    ExpectBox("being worked on");
    EXPECT_EQ(CloudLevel(), "4");
    driver->Tap("mainBtn");
    driver->Until([&] { return driver->GetEngine().HasQuit(); }, "the game to quit");
    EXPECT_THAT(driver->GetDevice().OpenedPages(), ElementsAre("https://example.org/status"));
}

TEST_F(Login, ARequiredUpdateStopsBeforeTheSignInAndOpensOnlyWebPages) {
    Launch();
    Server().Set("Version/ver android", R"("1.10")");
    // Not a web address, so the tap on the update button must open no page.
    Server().Set("Version/link android", R"("file:///etc/passwd")");
    driver->Tap("updateGameBtn");
    EXPECT_THAT(driver->TextOf("updateText"), HasSubstr("100 diamonds"));
    EXPECT_FALSE(CloudManager::IsSignedIn());
    EXPECT_TRUE(driver->GetDevice().OpenedPages().empty());
}

TEST_F(Login, AFailedFirstGuestSignInShowsThePanel) {
    // Waiting for the login scene first makes the sign-in the step that fails.
    Launch().Until([] { return GameController::timesAtLoginScene == 1; }, "the login");
    Server().SetRunning(false);
    driver->UntilVisible("loginError");
    Server().SetRunning(true);
    driver->Tap("guestLoginBtn");
    driver->UntilScene("MainMenu");
}

TEST_F(Login, ATakeoverIsAskedForUntilAgreedAndFilesTheNewestRecordBeforeItsClaim) {
    LoseTheAccountWhileClosed();
    ExpectBox("another device");
    driver->Tap("messageBox/closeBtn");
    // Refusing does not claim the account, however long the game then waits. The question comes
    // back, which is why mainBtn can be tapped below.
    driver->Wait(20);
    EXPECT_EQ(Owner(), "other");

    driver->Tap("mainBtn");
    driver->Until([&] { return Owner() != "other"; }, "the claim");
    // At the moment the claim shows in the cloud, the file already holds the cloud's 9 and no
    // longer the local 3.
    EXPECT_EQ(FileLevel(), 9);
    // A change made between the claim and the main menu must still arrive, so the record has to be
    // read again after the claim.
    Server().Set(RecordPath("userAssetData/level"), "10");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Level(), 10);
}

TEST_F(Login, TheTimeAwayEndsWhenTheTimeIsFetchedHoweverLongTheSignInTakes) {
    PlayToLevel(3);
    options.startTime += std::chrono::hours(2);
    Launch();
    Server().Set(RecordPath("lastDeviceID"), R"("other")");
    ExpectBox("another device");
    // If the time away were measured at the end of the login, this minute would make it 7260,
    // outside the tolerance of 5.
    driver->Wait(60);
    driver->Tap("mainBtn");
    driver->UntilScene("MainMenu");
    EXPECT_NEAR(WorldClockManager::offlineSecond, 7200, 5);
}

TEST_F(Login, ATakeoverCutOffAfterItsClaimStillEndsWithTheCloudsRecord) {
    PlayToLevel(3);
    RunOnce([&] {
        Server().Set(RecordPath("lastDeviceID"), R"("other")");
        driver->Tap("mainBtn");
        driver->Until([&] { return Owner() != "other"; }, "the claim");
        Server().Set(RecordPath("userAssetData/level"), "10");
        // Ends the run on the spot with no chance to save. At the next start this device already
        // owns the record, so ownership alone cannot show that its file is out of date.
        _exit(0);
    });
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(Level(), 10);
}

TEST_F(Login, ADamagedRecordIsNeitherInstalledNorOverwritten) {
    LoseTheAccountWhileClosed();
    // A null in place of the event data makes the record unreadable, while its level can still be
    // compared.
    Server().Set(RecordPath("eventData"), "null");
    driver->Tap("mainBtn");
    driver->Wait(1);
    ExpectBox("cannot be read");
    // Going away and letting two save periods pass are occasions to upload; neither may replace
    // the cloud's 9 or claim the record.
    driver->Away(5);
    driver->Wait(2 * savePeriod);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(CloudLevel(), "9");
    EXPECT_EQ(Owner(), "other");
    driver->Tap("cardBtn");
    EXPECT_TRUE(driver->GetEngine().HasQuit());
}

TEST_F(Login, ThreeFailuresBringABoxWhoseRetryGoesOn) {
    LoseTheAccountWhileClosed();
    ExpectBox("another device");
    Server().SetRunning(false);
    driver->Tap("mainBtn");
    // The first failures are retried without a word, so no box is up yet after two seconds.
    driver->Wait(2);
    EXPECT_FALSE(driver->IsVisible("messageBox/contentText"));
    ExpectBox("could not be loaded");
    Server().SetRunning(true);
    driver->Tap("mainBtn");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Level(), 9);
}

TEST_F(Login, PlayAfterAResetIsUploadedAndSurvivesARestart) {
    PlayToLevel(7, [&] {
        Link();
        TapInAccountDialog("refreshDataBtn");
        driver->Tap("mainBtn");
        driver->Until([] { return GameController::timesAtMainMenuScene == 0; }, "the reset");
        // The reset has already happened, so this late write belongs to the old game. It must
        // reach neither the new city nor its cloud record.
        Level() = 50;  // As the old scene might, while it fades.
        driver->Until([] { return GameController::timesAtMainMenuScene == 1; }, "the new city");
        EXPECT_EQ(Level(), 0);
        EXPECT_EQ(CloudLevel(), "0");
        Level() = 2;
        CloudManager::SaveDataImmediately();
        driver->Wait(1);
        EXPECT_EQ(CloudLevel(), "2");
    });
    Launch().UntilScene("MainMenu");
    EXPECT_EQ(Level(), 2);
}

TEST_F(Login, AResetOrLogOutThatCannotBeSavedLosesNothing) {
    StartAtLevel(7);
    Link();
    for (const bool isReset : {true, false}) {
        TapInAccountDialog(isReset ? "refreshDataBtn" : "nonGuestLogoutBtn");
        if (isReset) driver->Tap("mainBtn");
        // The server stops only after the request was made, so it is the final save that fails.
        // The player must then still own the game, with the file at 7.
        Server().SetRunning(false);
        driver->Wait(2);
        Server().SetRunning(true);
        driver->UntilGone("videoRenderer");
        ExpectBox("could not be saved");
        EXPECT_TRUE(CloudManager::OwnsLocalGame());
        EXPECT_EQ(FileLevel(), 7);
        // The second pass opens the account dialog anew and needs the first one's boxes gone.
        Dialog::CloseAllCurrentDialogs();
    }
}

TEST_F(Login, LoggingOutKeepsTheLastSecondsAndLeavesTheNextAccountAlone) {
    StartAtLevel(7);
    Link();
    // Built while still linked, because RecordPath() uses the current account and would name the
    // guest's record later on.
    const std::string linkedOwner = RecordPath("lastDeviceID");
    // Logging out follows at once, so only its own save can bring this 8 to the cloud, where the
    // last line finds it.
    Level() = 8;
    TapInAccountDialog("nonGuestLogoutBtn");
    driver->UntilScene("LoginScene");
    driver->Tap("guestLoginBtn");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Level(), 0);
    // The guest now playing must not be signed out by a change of owner in the account left
    // behind.
    Server().Set(linkedOwner, R"("other")");
    driver->Wait(1);
    ASSERT_TRUE(CloudManager::IsGuest());

    Dialog::OpenLoginDialog();
    driver->TryFind("linkSocialBtn")->Get<Button>()->Click();
    // Differs from the linked name only in its capital, and still counts as taken.
    driver->Type("Miner\nother-secret\n");
    driver->UntilVisible("errorText");
    EXPECT_THAT(driver->TextOf("errorText"), HasSubstr("taken"));

    LoginDisplayManager::LeaveAccount();
    driver->UntilScene("LoginScene");
    driver->Tap("socialLoginBtn");
    // Five characters fail the form's own check. The next password is long enough, so that answer
    // is about the password itself.
    Enter("miner", "short");
    EXPECT_THAT(driver->TextOf("errorText"), HasSubstr("at least 8"));
    Enter("miner", "not-the-one");
    EXPECT_THAT(driver->TextOf("errorText"), HasSubstr("wrong"));
    Enter("miner", "gold-dust");
    // The record was given to another device above, so signing in leads to the takeover question
    // first.
    driver->Tap("mainBtn");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Level(), 8);
}

TEST_F(Login, AComplaintAboutTheFormGoesWithTheFirstEditOfEitherField) {
    StartAtLevel(3);
    TapInAccountDialog("linkSocialBtn");
    for (const char* field : {"nameInput", "passwordInput"}) {
        // The password is long enough, so the complaint is about the name. Enter() clears both
        // fields, which lets the second pass start afresh.
        Enter("mi", "gold-dust");
        driver->Tap(field);
        driver->Type("n");
        driver->Wait(0.1f);
        EXPECT_FALSE(driver->IsVisible("errorText")) << field;
    }
}

TEST_F(Login, LinkingWhileOfflineLeavesTheAccountDialogUsable) {
    StartAtLevel(3);
    TapInAccountDialog("linkSocialBtn");
    driver->Tap("nameInput");
    // There is no closing newline, so nothing is submitted until the click, after the game has
    // gone offline.
    driver->Type("miner\ngold-dust");
    InternetChecker::SetOnline(false);
    driver->TryFind("credentialDialog/confirmBtn")->Get<Button>()->Click();
    driver->Wait(1);
    ASSERT_FALSE(CloudManager::IsGuest());
    InternetChecker::SetOnline(true);
    Dialog::OpenLoginDialog();
    driver->Wait(0.5f);
    for (const char* id : {"saveDataBtn", "refreshDataBtn", "nonGuestLogoutBtn"}) {
        // A button must be both reachable and switched on; one left disabled by the interrupted
        // link would fail the second test.
        EXPECT_TRUE(driver->CanTap(id) && driver->TryFind(id)->Get<Button>()->IsInteractable()) << id;
    }
}

TEST_F(Login, AGuestIsWarnedBeforeLoggingOut) {
    StartAtLevel(7);
    TapInAccountDialog("guestLogoutBtn");
    driver->Tap("messageBox/closeBtn");
    driver->Wait(1);
    EXPECT_EQ(Level(), 7);
    // The account dialog is still open after the refusal, so it is not opened again.
    driver->Tap("guestLogoutBtn");
    driver->Tap("mainBtn");
    driver->UntilScene("LoginScene");
    EXPECT_TRUE(driver->CanTap("socialLoginBtn"));
    EXPECT_FALSE(driver->IsVisible("platformIdLoginBtn"));
    EXPECT_EQ(FileLevel(), 0);
}

/// Against goldwall-server in a process of its own.
class LoginOnServer : public Login {
protected:
    // Runs before any test body, so every game launched in it connects to this server.
    void SetUp() override { options.serverUrl = server->Url(); }

    /// Runs `body` as a player on a device of their own. Call it before this process has a game.
    void OnDevice(const TempFolder& folder, const std::function<void()>& body) {
        options.dataFolder = folder.Path();
        options.editRecord = SkipIntro;
        RunOnce([&] {
            driver->UntilScene("MainMenu");
            driver->Wait(1);
            body();
        });
    }

    // Declared before the server, so the folder exists when the process starts and is removed only
    // after it has been stopped.
    TempFolder serverFolder;
    std::optional<ServerProcess> server{std::in_place, GOLDWALL_SERVER, serverFolder.Path(), "assets"};
};

TEST_F(LoginOnServer, ASecondDeviceTakesTheAccountOverAndTheFirstIsSignedOut) {
    int linked[2];
    ASSERT_EQ(pipe(linked), 0);
    const TempFolder secondFolder;
    // The fork comes before this process has a game. Each side then plays its own device, and the
    // pipe tells the second when the account is linked.
    const pid_t second = fork();
    if (second == 0) {
        // The child has to close its copy of the writing end, or its own open end would keep
        // read() from ever returning.
        close(linked[1]);
        OnDevice(secondFolder, [&] {
            TapInAccountDialog("guestLogoutBtn");
            driver->Tap("mainBtn");
            driver->UntilScene("LoginScene");
            char none = 0;
            ASSERT_EQ(read(linked[0], &none, 1), 0);  // Returns when the first device closes its end.
            driver->Tap("socialLoginBtn");
            Enter("miner", "gold-dust");
            ExpectBox("another device");
            driver->Tap("mainBtn");
            driver->UntilScene("MainMenu");
            EXPECT_EQ(Level(), 7);
        });
        // Passes failures on as the exit status, and skips the destructors, so the child does not
        // clean up the server and folders that belong to the parent.
        _exit(HasFailure());
    }

    StartAtLevel(6);
    Level() = 7;
    Link();
    // Gives the link and the level of 7 time to reach the server before the second device is let
    // go.
    driver->Wait(1);
    close(linked[1]);
    // Starts at -1 so that a waitpid() that fails cannot pass for a clean exit.
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);
    driver->UntilScene("LoginScene");
    EXPECT_TRUE(driver->CanTap("socialLoginBtn"));
    EXPECT_FALSE(CloudManager::IsSignedIn());
    EXPECT_EQ(FileLevel(), 0);
}

TEST_F(LoginOnServer, AStoppedAndRestartedServerLosesNothing) {
    StartAtLevel(6);
    // Noted before the server goes, because the game keeps the old address and the new process
    // must answer on the same port.
    const std::uint16_t port = server->Port();
    server.reset();
    Level() = 7;
    driver->UntilVisible("videoRenderer");
    driver->Wait(savePeriod);
    // While the server is down the file is the only place that receives the new level.
    EXPECT_EQ(FileLevel(), 7);

    server.emplace(GOLDWALL_SERVER, serverFolder.Path(), "assets", port);
    driver->UntilGone("videoRenderer");
    driver->Wait(savePeriod + 1);
    std::string uploaded;
    // The answer comes through a callback while the driver waits. Without one the text stays empty
    // and the check fails.
    Online().database.Read(RecordPath("userAssetData/level"),
                           [&](online::Status, const online::Snapshot& level) { uploaded = level.Text(); });
    driver->Wait(1);
    EXPECT_EQ(uploaded, "7");
}

}  // namespace
}  // namespace gw
