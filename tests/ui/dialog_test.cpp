/*
 * Drives the stack of dialogs through taps, the back key and scene changes, and compares an
 * ordered log of what the callbacks reported with the expected sequence. The fixture listens for
 * the first dialog opened and the last one closed, and its boxes log their setup, purchase and
 * closing in the same list. Heard() empties that list, so an expectation covers what happened
 * since the previous call, and a bare call drops entries that don't matter.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/input/block_canvas.hpp"
#include "ui/interface_test.hpp"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 outside{20, 1900};

class Dialogs : public InterfaceTest {
protected:
    void SetUp() override {
        StartAtHome();
        Dialog::OnTheFirstDialogOpen.Subscribe(&listener, Note("first"));
        Dialog::OnAllDialogsClose.Subscribe(&listener, Note("all closed"));
    }

    /// A box whose button notes a purchase and closes it.
    void Open(const std::string& name, void (NormalSmallDialog::*preset)() = &NormalSmallDialog::SetupMaintain) {
        // Captured by copy, since the setup runs again when a dialog above this one closes, long
        // after Open has returned and its parameters are gone.
        const auto setup = [=, this] {
            log.push_back("setup " + name);
            NormalSmallDialog& box = *NormalSmallDialog::Instance;
            (box.*preset)();
            box.mainBtn->OnClick.Subscribe(&listener, Note("buy " + name));
            box.mainBtn->OnClick.Subscribe(&listener, [] { Dialog::OnClickCloseDialog(); });
        };
        Dialog::OpenNormalSmallDialog(setup, Note("close " + name));
        driver->Wait(0.06f);
    }
};

TEST_F(Dialogs, UnwindFromTheTopAndGiveTheUncoveredOneItsContentBack) {
    Open("a");
    Open("b", &NormalSmallDialog::SetupLinkFail);
    EXPECT_THAT(Heard(), ElementsAre("first", "setup a", "setup b"));
    EXPECT_FALSE(driver->IsVisible("mainBtn"));

    driver->Back();
    driver->Wait(0.2f);
    // The uncovered dialog is set up before the closed one's hook runs.
    EXPECT_THAT(Heard(), ElementsAre("setup a", "close b"));
    // Both boxes share NormalSmallDialog::Instance, and b filled it with another preset, so the
    // title is right again because a's setup ran a second time.
    EXPECT_EQ(driver->TextOf("messageBox/title"), "Maintenance");

    driver->Tap(outside);
    driver->Wait(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("all closed", "close a"));
    EXPECT_FALSE(driver->IsVisible("blurBg"));
}

TEST_F(Dialogs, ADoubleTapBuysOnceAndClosesOnlyOne) {
    Open("a");
    Open("b");
    Heard();
    // Read once, before the first tap starts the closing. The taps follow with no wait between
    // them, so the second arrives while b is still on its way out.
    const Vec2 button = driver->TryFind("mainBtn")->ScreenPosition();
    for (int taps = 0; taps < 2; ++taps) {
        driver->Send({.type = device::InputEvent::Type::PointerDown, .position = button});
        driver->Send({.type = device::InputEvent::Type::PointerUp, .position = button});
    }
    driver->Wait(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("buy b", "setup a", "close b"));
}

TEST_F(Dialogs, OneOpenedWhileItIsClosingStaysUp) {
    Open("a");
    Dialog::OnClickCloseDialog(Note("gone"));
    Open("b");
    driver->Wait(0.2f);
    // b is set up as it opens and once more when a has gone from under it, so a setup must bear
    // being run twice. The hook given at opening runs before the one given at closing, and no
    // all-closed event comes, since b is still up.
    EXPECT_THAT(Heard(), ElementsAre("first", "setup a", "setup b", "setup b", "close a", "gone"));
    EXPECT_TRUE(driver->CanTap("mainBtn"));
}

TEST_F(Dialogs, IgnoreTheBackKeyWhileBlockedOrLoadingAndEndWithTheSceneWithoutHooks) {
    Open("a");
    Heard();
    BlockCanvas::BlockAllInput();
    driver->Back();
    BlockCanvas::UnblockAllInput();
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    driver->Back();
    driver->Wait(0.3f);
    EXPECT_THAT(Heard(), IsEmpty());

    driver->Until([] { return !LoadSceneManager::IsLoading(); }, "the scene");
    // The scene takes the dialog with it: the event is raised, but the hook that would log "close
    // a" is not run.
    EXPECT_THAT(Heard(), ElementsAre("all closed"));
    EXPECT_FALSE(driver->IsVisible("contentText"));
}

TEST_F(Dialogs, OneThatClosesInTheLastFrameOfItsSceneRunsNoHookAfterIt) {
    // Opened and closed after the dialogs heard that the scene ends, as by a return to the window.
    LoadSceneManager::BeforeExitScene.Subscribe(&listener, [this] {
        Dialog::OpenNormalSmallDialog([] { NormalSmallDialog::Instance->SetupMaintain(); }, Note("close late"));
        Dialog::OnClickCloseDialog(Note("closed late"));
    });
    Heard();
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    driver->Until([] { return !LoadSceneManager::IsLoading(); }, "the scene");
    driver->Wait(0.3f);
    // The two events still come as a pair, while neither the hook given at opening nor the one
    // given at closing has run, even 0.3 s after the load. The setup logs nothing here.
    EXPECT_THAT(Heard(), ElementsAre("first", "all closed"));
}

TEST_F(Dialogs, OneOpenedAfterItsSceneWasLeftGoesWithItAndRunsNoHook) {
    LoadSceneManager::OnMiddleLoadScene.Subscribe(&listener, [this] {
        Dialog::OpenNormalSmallDialog([] { NormalSmallDialog::Instance->SetupMaintain(); }, Note("close late"));
    });
    Heard();
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    driver->Until([] { return !LoadSceneManager::IsLoading(); }, "the scene");
    driver->Wait(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("first", "all closed"));
    EXPECT_FALSE(driver->IsVisible("messageBox/title"));
}

TEST_F(Dialogs, OnTheWorldMapTheBackKeyClosesADialogAndOtherwiseDoesNothing) {
    LoadSceneManager::LoadScene(SceneName::WorldMap);
    driver->UntilScene("WorldMap");
    // The back key is ignored while input is blocked, so pressing it sooner would test nothing.
    driver->Until([] { return !BlockCanvas::IsBlocking(); }, "the map's input");
    Heard();
    Open("a");
    // The second press finds no dialog. It must add nothing to the log and must not leave the map.
    for (int presses = 0; presses < 2; ++presses) {
        driver->Back();
        driver->Wait(0.2f);
    }
    EXPECT_THAT(Heard(), ElementsAre("first", "setup a", "all closed", "close a"));
    EXPECT_EQ(LoadSceneManager::CurrentScene(), SceneName::WorldMap);
}

TEST_F(Dialogs, OneUncoveredAgainAndAgainLeavesTheWalletWithNoNewListener) {
    const auto openUpgrade = [this] {
        driver->Tap("fastMenuBtn");
        driver->Wait(1);
        driver->Tap("fastCityBtn");
        driver->Tap("upgradeBarrack");
    };
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"settings", [] { Dialog::OpenSettingDialog(); }},
        {"language", [] { Dialog::OpenLanguageDialog(); }},
        {"news", [] { Dialog::OpenUpdateNewsDialog(); }},
        {"account", [] { Dialog::OpenLoginDialog(); }},
        {"profile", [] { Dialog::OpenUserProfileDialog(); }},
        {"rename", [] { Dialog::OpenChangeUserNameDialog(); }},
        {"events", [] { Dialog::OpenEventsDialog(); }},
        {"gift code", [] { Dialog::OpenRedeemGiftCodeDialog(); }},
        {"chat", [] { Dialog::OpenChatDialog(); }},
        {"daily mission", [] { Dialog::OpenDailyMissionDialog(); }},
        {"reward",
         [] {
             const TextData word{"UI", "ok"};
             Dialog::OpenRewardViewDialog(std::vector<Currency>{{CurrencyType::gold, 5}}, {word, word});
         }},
        {"building upgrade", openUpgrade},
    };
    for (const auto& [name, open] : dialogs) {
        // Taken before the dialog opens, so the final comparison covers the opening as well as the
        // three returns. A setup that added a listener on each return and kept it would leave the
        // count at before + 3.
        const int before = UserAssetManager::OnChangeCurrencies.ListenerCount();
        open();
        ASSERT_NE(Dialog::TopDialog(), nullptr) << name;
        for (int covers = 0; covers < 3; ++covers) {
            Open("cover");
            driver->Back();
            driver->Wait(0.2f);
        }
        driver->Back();
        driver->Wait(0.2f);
        EXPECT_FALSE(Dialog::IsOpenDialog()) << name;
        EXPECT_EQ(UserAssetManager::OnChangeCurrencies.ListenerCount(), before) << name;
    }
}

}  // namespace
}  // namespace gw
