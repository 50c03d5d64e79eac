/*
 * Checks the things drawn over the screens for a while: text banners, effects attached to objects,
 * and pages turned by a drag. Banners are timed by waits or counted frame by frame, and effects
 * are told by the number of children that their target has, since each adds one to it. Scenes,
 * dialogs and Time::scale are changed on the way to see what outlives them.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/screen_query.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/input/swiping_manager.hpp"
#include "ui/interface_test.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

using Effects = NoticeEffectManager;
using Notices = InterfaceTest;

TEST_F(Notices, ARefusedPaymentShowsABannerThatALaterOneReplaces) {
    StartAtHome();
    UserAssetManager::SubtractCurrenciesUser({CurrencyType::diamond, 9999});
    NoticeText::ShowFlashText("in the same frame");
    // By the banner's timing of 0.2 s in, 0.015 s a letter, 2 s whole and 0.2 s out, the 31
    // letters of the refusal last 2.865 s and are still up at 2.8 s. The 17 of the second text
    // would have been gone after 2.655 s, so it was dropped, not shown instead.
    driver->Wait(2.8f);
    EXPECT_EQ(driver->TextOf("textBg"), "Not enough diamonds, Commander!");
    NoticeText::ShowFlashText("later");
    driver->Wait(2);
    EXPECT_EQ(driver->TextOf("textBg"), "later");
    driver->UntilGone("textBg", 1);
}

TEST_F(Notices, ABannerKeepsItsTimesToTheFrameAtAnySpeedAndUnderADialog) {
    struct Case {
        float timeScale;
        bool dialog;
    };
    StartAtHome();
    for (const Case& one : {Case{1, false}, Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "speed " << one.timeScale << (one.dialog ? " under a dialog" : ""));
        if (one.dialog) Dialog::OpenSettingDialog();
        Time::scale = one.timeScale;
        NoticeText::ShowFlashText("twenty letters here.");
        int lastWhole = 0;
        int frame = 0;
        // The bound ends the loop if the banner never goes; frame then reaches 300 and fails the
        // check below.
        for (const Object* banner = nullptr; frame < 300; ++frame) {
            banner = driver->TryFind("textBg");
            if (frame > 0 && !banner) break;
            if (banner->Opacity() == 1) lastWhole = frame;
            driver->RunFrames();
        }
        Time::scale = 1;
        Dialog::CloseAllCurrentDialogs();
        // 0.2 s fading in, 20 letters at 0.015 s, 2 s whole and 0.2 s fading out, at 60 frames a second.
        EXPECT_EQ(lastWhole, 150);
        // In frames that is 12 + 18 + 120 = 150 and 12 more. Neither the doubled speed nor the
        // halted clock of the dialog case may change it.
        EXPECT_EQ(frame, 162);
        driver->Wait(0.1f);
    }
}

TEST_F(Notices, ABannerKeepsOffTheTitleOfTheDialogInFrontEvenWhenItOpensLater) {
    StartAtHome();
    using Open = void (*)(Action, Action);
    const std::pair<const char*, Open> dialogs[] = {{"accountDialog", &Dialog::OpenLoginDialog},
                                                    {"settingDialog", &Dialog::OpenSettingDialog},
                                                    {"eventsDialog", &Dialog::OpenEventsDialog},
                                                    {"chatDialog", &Dialog::OpenChatDialog}};
    for (const auto& [name, open] : dialogs) {
        NoticeText::ShowFlashText("Account linked. Your city is safe!");
        driver->Wait(0.3f);
        // Default arguments are lost through a function pointer, so two empty actions are passed.
        open({}, {});
        driver->Wait(0.5f);
        const Rect banner = screen::BoundsOf(driver->TryFind("textBg"));
        EXPECT_FALSE(banner.Overlaps(screen::BoundsOf(driver->TryFind(std::string(name) + "/title")))) << name;
        EXPECT_GE(banner.min.y, 0) << name;
        EXPECT_LE(banner.max.y, screenSize.y) << name;
        Dialog::CloseAllCurrentDialogs();
        driver->Wait(0.3f);
    }
}

TEST_F(Notices, AnObjectHasOneLastingEffectOfAKindWhileFlashesComeAndGo) {
    StartAtHome();
    Object* target = Stage("<node id='target' size='200'/>")->Find("target");
    for (const int number : {5, 120}) {
        Effects::SetNoticeNumberIcon(target, number);
        Effects::SetHighlight(target);
    }
    Effects::SetFlashHighlight(target);
    Effects::SetupFlashBuildUp(target);
    Effects::SetUpgradeEffect(target);
    Effects::SetTitleEffect(target);
    Effects::SetTipText(target, {}, {"UI", "ok"}, true);
    // The two lasting effects were set twice and count once each; the five flashes bring the
    // children to 7. After 3.6 s the flashes are gone and 2 remain.
    EXPECT_EQ(target->ChildCount(), 7);
    driver->Wait(3.6f);
    EXPECT_EQ(target->ChildCount(), 2);
    EXPECT_EQ(driver->TextOf("target"), "99");
    Effects::SetOffNoticeNumberIcon(target);
    Effects::SetOffHighlight(target);
    Effects::SetOffHighlight(target);
    EXPECT_EQ(target->ChildCount(), 0);
}

TEST_F(Notices, EffectsEndWithTheirSceneOrTheirParentUnlessBothLast) {
    StartAtHome();
    Object* lasting = Stage("");
    lasting->KeepAcrossScenes();
    Object* doomed = Stage("");
    Effects::SetNoticeIcon(lasting, false);
    Effects::SetHighlight2(lasting);
    Effects::SetFingerPointerCV(doomed, {}, Effects::middle, true, false);
    Effects::SetUpgradeEffect(doomed);
    LoadSceneManager::BeforeExitScene.Subscribe(&listener, [=] { Effects::SetPurpleFlicker(lasting); });
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::None, false);
    driver->Wait(1);
    EXPECT_TRUE(Effects::CheckEffect(NoticeType::noticeIcon, lasting));
    // The notice icon alone is left. The highlight went with the scene though its parent stayed,
    // and so did the flicker set as the scene was ending.
    EXPECT_EQ(lasting->ChildCount(), 1);

    Effects::SetFingerPointerCV(lasting);
    Effects::SetUpgradeEffect(lasting);
    EXPECT_EQ(lasting->ChildCount(), 3);
}

TEST_F(Notices, AFingerOnWhatTheDialogsCoverWaitsHiddenWhileOneInADialogShows) {
    StartAtHome();
    Object* stage = Stage("<node id='early' size='200'/><node id='late' size='200'/>");
    Effects::SetFingerPointerCV(stage->Find("early"));
    Dialog::OpenUserProfileDialog();
    Dialog::OpenChatDialog();
    Effects::SetFingerPointerCV(stage->Find("late"));
    Effects::SetFingerPointerCV(driver->TryFind("chatDialog/closeBtn"));
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->IsVisible("closeBtn/finger")) << "in the dialog";
    // Counts the dialogs open at the check: profile and chat, then one, then none. A finger set
    // before they opened and one set after behave alike, and both appear when the last has closed.
    for (const int open : {2, 1, 0}) {
        for (const char* finger : {"early/finger", "late/finger"})
            EXPECT_EQ(driver->IsVisible(finger), open == 0) << open;
        Dialog::OnClickCloseDialog();
        driver->Wait(0.5f);
    }
}

using Pages = InterfaceTest;

TEST_F(Pages, TurnFromAFifthOfTheirWidthAndStopAtTheEnds) {
    StartAtHome();
    auto* pages = Stage("<pages id='pages' size='1000'><node repeat='2'/></pages>")->Find<SwipingManager>("pages");
    // A fifth of 1000 is 200: -190 springs back, -200 turns. The first 300 pulls back from page 1
    // and -400 pulls on from page 2, with no page there, so neither changes the page.
    const std::pair<float, int> pageAfterDrag[] = {{300, 1}, {-190, 1}, {-200, 2}, {-400, 2}, {250, 1}};
    for (const auto& [distance, page] : pageAfterDrag) {
        driver->Drag({600, 1300}, {600 + distance, 1300});
        driver->Wait(0.6f);
        EXPECT_EQ(pages->CurrentPage(), page) << distance;
        EXPECT_EQ(pages->Find("strip")->Position().x, page == 1 ? 0 : -1000) << distance;
    }
}

}  // namespace
}  // namespace gw
