/*
 * Plays missions through the running game, mostly by tapping what a player would tap, and checks
 * that the guiding finger leads to the right place and then goes away. A test first edits the
 * saved record or the options, then starts the game, because both have to be in place at launch.
 * From there the fixture's helpers find the finger's target, tap it, take reward cards and close
 * whatever is open. Progress is read back from the managers' live instances, and tests about
 * restarts run the game several times in a row. Two tests leave the finger aside and check the
 * words, pictures and text widths of the tasks in the available languages.
 */
#include <fmt/format.h>

#include "army/barrack/barrack_upgrade_display.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/language_manager.hpp"
#include "core/language/text_run_hozirontal.hpp"
#include "core/save/local_data.hpp"
#include "driver/player_record.hpp"
#include "economy/boosts/item_store_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/cards/rewards_view.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/task_text.hpp"
#include "platform/engine/render/picture.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

using testing::HasSubstr;

MissionDataManager& Missions() {
    return *MissionDataManager::Instance;
}

// Asked anew for each purchase, so the amount handed out matches the price at that moment.
Number FactoryPrice() {
    return GoldMineControl::Instance->PriceOfFactory()[0];
}

// Fixture with the steps the tests share. The helpers work on the driver of the game that is
// running, so a start has to come before them.
class MissionScreensTest : public GameTest {
protected:
    /// At the start of a chapter, with every building built.
    void StartInChapter(int chapter, const std::function<void(LocalData&)>& edit = {}) {
        // Captures by value, so the chapter and a copy of the edit stay valid even if the record
        // is edited after this call has returned.
        StartAtHome([=](LocalData& record) {
            record.mainMissionData->currentMainMissionChapter = chapter;
            record.buildingData->isBuilt.fill(true);
            // Runs last, so a test can override the chapter and the buildings set above.
            if (edit) edit(record);
        });
    }

    /// What the finger points at, once it shows.
    Object* PointedAt() {
        // Waits up to 6 for a finger, but returns at once if one is already showing. A caller that
        // expects the next finger must therefore let the previous one go first.
        driver->UntilVisible("finger", 6);
        // The finger sits in a focus ring inside its target, so two steps up give the target. For
        // collectBtn/guideRing/focusRing/finger they give guideRing, and one more step gives
        // collectBtn.
        Object* holder = driver->TryFind("finger")->Parent()->Parent();
        // On the map the finger stands in a ring of its own, over the middle of the place.
        return holder->name == "guideRing" ? holder->Parent() : holder;
    }

    // Takes one step of a guide. The position is read after the first wait, so a target that is
    // still moving is tapped where it has got to, and the second wait gives this finger time to
    // leave before the next PointedAt looks for one.
    void TapAtFinger() {
        const Handle<Object> target = PointedAt();
        driver->Wait(0.4f);
        driver->Tap(target->ScreenPosition());
        driver->Wait(0.7f);
    }

    // Taps through the card panel however many rounds it takes. The first wait matters because the
    // loop would end at once if the panel had not opened yet, and each tap waits for its hint so
    // that it is not made too early.
    void TakeCards() {
        driver->Until(GetCardPanel::IsShown, "the cards");
        while (GetCardPanel::IsShown()) {
            driver->UntilVisible("tapHint");
            driver->Tap("bgGetCard");
        }
    }

    // Goes back one step at a time until no dialog, bottom panel or full-size panel is left, then
    // checks that no finger outlived them. With nothing open it checks only the finger.
    void CloseEverything() {
        while (Dialog::IsOpenDialog() || BotViewPanel::IsOpen() || FullSizePanelManager::IsAnyOpen()) {
            driver->Back();
            driver->Wait(0.6f);
        }
        EXPECT_FALSE(driver->IsVisible("finger"));
    }

    /// Follows the fingers of a task that is done in the city, and checks where they end.
    void FollowGuide(MissionTask task) {
        using enum MissionKind;
        // The task's number means different things by kind: a resource house, a building or a line
        // of the factory panel. Both conversions are made up front, but each name is used only
        // under the kind it belongs to.
        const auto house = ConstructionType::Of(static_cast<ResourceHouseType>(task.number));
        const auto building = ConstructionType::Of(static_cast<BuildingType>(task.number));
        MainMissionContent::Instance->Go(task);
        // Kept before the tap, because afterwards the finger may have moved on or gone; the
        // buyResource check below needs the first place.
        const std::string place = PointedAt()->name;
        TapAtFinger();
        const GoldMineUpgradeDisplay& mine = *GoldMineUpgradeDisplay::Instance;
        // The end of a guide has three parts: the finger is on the expected control, that control
        // can really be tapped, and the finger leaves by itself without being followed.
        const auto expectLastFinger = [this](std::string_view id) {
            EXPECT_EQ(PointedAt(), driver->TryFind(id)) << id;
            EXPECT_TRUE(driver->CanTap(id)) << id;
            driver->UntilGone("finger", 4);
        };
        // The order is the meaning of the number in an upgradeFactoryLine task: 0 points to
        // timeRow/upgradeBtn, 3 to capacityRow/upgradeBtn.
        constexpr std::array lines{"timeRow", "chanceRow", "goldRow", "capacityRow"};

        // Comparing with the kind checks both directions: the control shows for its own task and
        // stays hidden for the others, so a guide that opens the wrong panel fails too.
        EXPECT_EQ(driver->IsVisible("buyByGoldBtn"), task.kind == buildFactory);
        EXPECT_EQ(driver->IsVisible("soldierPage"), task.kind == upgradeSoliders);
        EXPECT_EQ(driver->IsVisible("tankPage"), task.kind == upgradeHeavyTank);
        EXPECT_EQ(driver->IsVisible("slotSpinBtn"), task.kind == winSlotMachine);
        if (task.kind == upgradeFactoryLine) expectLastFinger(fmt::format("{}/upgradeBtn", lines.at(task.number)));
        if (task.kind == upgradeFactoryTier) expectLastFinger("tierBtn");
        if (task.kind == upgradeBuilding) expectLastFinger(fmt::format("upgrade{}", NameOf(building)));
        if (task.kind == upgradeResHouse) expectLastFinger(fmt::format("upgrade{}", NameOf(house)));
        if (task.kind == spinFree) expectLastFinger("researchBtn");
        if (task.kind == buyResource) {
            // Only the start of the name is compared, so a place whose name carries something
            // after the house's name is accepted.
            EXPECT_THAT(place, testing::StartsWith(std::string(NameOf(house))));
            EXPECT_TRUE(BotViewPanel::IsOpen());
        }
        EXPECT_EQ(mine.IsOpen(), task.kind == upgradeFactoryLine || task.kind == upgradeFactoryTier);
        CloseEverything();
    }
};

TEST_F(MissionScreensTest, ANewPlayerFinishesTheFirstChapterByFollowingTheFinger) {
    // Launched without SkipIntro, so language, policy, region and story pages all have to be
    // passed by hand.
    Launch().UntilScene("MainMenu");
    driver->Tap("languages/German");
    driver->Tap("acceptPolicyBtn");
    driver->Tap("acceptRegion");
    // Two regions are picked one after the other; the later one must end up as the chat region.
    driver->Tap("asiaToggle");
    driver->Tap("usToggle");
    driver->Tap("acceptRegion");
    driver->UntilVisible("skipBtn");
    for (int page = 0; page < 3; ++page) {
        driver->UntilVisible("storyNextBtn");
        // A milestone of 0 shows that no daily mission has been set up while the story is still on
        // screen.
        EXPECT_EQ(Missions().currentDailyMissionMileStones, 0) << "the home scene must wait for the intro";
        driver->Tap("storyNextBtn");
    }
    driver->UntilGone("lockInputTut", 1);
    EXPECT_EQ(ChatDataManager::Instance->data->chatRegion, ChatRegion::us);
    EXPECT_THAT(driver->TextOf("quickMissionText"), HasSubstr("Hauptgebäude errichten (0/1)"));

    for (int order = 0; order < tasksPerChapter; ++order) {
        SCOPED_TRACE(order);
        // The milestone is the number of purchases the task asks for, so the inner loop meets it
        // exactly, with two fingers and the buy button for each.
        const int purchases = Missions().currentMainMissionChapter->MileStone(order);
        for (int bought = 0; bought < purchases; ++bought) {
            // The factories after the first cost more than a new player has earned in these few seconds.
            if (bought > 0) UserAssetManager::AddCurrenciesUser({CurrencyType::gold, FactoryPrice()});
            TapAtFinger();
            TapAtFinger();
            driver->Tap("buyByGoldBtn");
            if (order == tasksPerChapter - 1) {
                // A bubble at the screen's side gets no finger; a cycle of production fills one in full view.
                driver->Until([this] { return driver->IsVisible("collectBtn/guideRing/focusRing/finger"); },
                              "a finger on a bubble, where a new factory's products are taken", 12);
                EXPECT_EQ(PointedAt()->name, "collectBtn") << "a new factory shows where its products are taken";
                TapAtFinger();
            }
        }
        // With the milestone met, the next finger leads to the reward instead of to another
        // purchase.
        TapAtFinger();
        driver->Tap("normalBtn");
        TakeCards();
    }
    // Taking the last task's reward brings up the chapter's own dialog. Claiming it moves the
    // player from chapter 0 to chapter 1, where the bar starts at (0/5) and no finger appears
    // unasked.
    driver->Tap("completeMainMissionDialog/claimBtn");
    TakeCards();
    EXPECT_EQ(Missions().mainData->currentMainMissionChapter, 1);
    EXPECT_THAT(driver->TextOf("quickMissionText"), HasSubstr("(0/5)"));
    EXPECT_FALSE(driver->IsVisible("finger"));
}

TEST_F(MissionScreensTest, EveryTaskHasItsWordsInEveryLanguageAndAPicture) {
    StartAtHome();
    // Looks the key up in the language loaded last, so it has to be called after LoadLanguage; a
    // missing word fails with its key.
    const auto expectWords = [](const TextData& text) {
        EXPECT_TRUE(LanguageManager::GetWord(text.category, text.key, text.listSt)) << text.key;
    };
    for (const int language : LanguageManager::listAvailableLanguage) {
        LanguageManager::LoadLanguage(LanguageManager::listLanguage[language]);
        for (int id = 0; id < chapterCount; ++id) {
            const MainMissionChapter& chapter = *GetMainMissionChapterScript(id);
            expectWords({"benefit reward", fmt::format("chapter title {}", id)});
            for (int order = 0; order < tasksPerChapter; ++order) {
                expectWords(DescribeTask(chapter.missionType[order], chapter.MileStone(order)));
                // Building the picture is the check itself: an icon that cannot be loaded is
                // expected to throw.
                EXPECT_NO_THROW(Picture{TaskIcon(chapter.missionType[order])});
            }
        }
        for (int index = 0; index < dailyMissionCount; ++index) {
            const auto kind = static_cast<DailyMissionName>(index);
            // The wording is asked for with real milestones, at each of the levels 0 to 2, since
            // DescribeTask takes the count as well as the kind.
            for (int level = 0; level < 3; ++level) expectWords(DescribeTask(kind, GetMilestone(kind, level, 1)));
            EXPECT_NO_THROW(Picture{TaskIcon(kind)});
        }
    }
}

TEST_F(MissionScreensTest, EveryTaskWithItsProgressFitsTheQuickMissionBarInEveryLanguage) {
    StartAtHome();
    TextRunHozirontal* bar = UIMainMenuControl::Instance->quickMissionText;
    std::vector<std::string> tooWide;
    for (const int language : LanguageManager::listAvailableLanguage) {
        LanguageManager::LoadLanguage(LanguageManager::listLanguage[language]);
        for (int id = 0; id < chapterCount; ++id) {
            const MainMissionChapter& chapter = *GetMainMissionChapterScript(id);
            // Progress is set to the milestone, so the count is tried at full length: a milestone
            // of 5 gives (5/5) rather than (0/5).
            MainMissionData progress;
            for (int order = 0; order < tasksPerChapter; ++order)
                progress.currentMainMissionValue[order] = chapter.MileStone(order);
            for (int order = 0; order < tasksPerChapter; ++order) {
                const TextData task = DescribeTask(chapter.missionType[order], chapter.MileStone(order));
                const std::string count = fmt::format("({})", chapter.ProcessText(order, progress));
                bar->SetTextRun(task, TextData{"general", "blank text", {count}, " "});
                // The bar gets two frames to lay out the new text before its state is read.
                driver->RunFrames(2);
                // An active copy1 is taken as the sign that the text does not fit and has to run.
                // The texts are collected, not failed one by one, so a failure lists them all.
                if (bar->GetObject()->Find("copy1")->IsActiveSelf())
                    tooWide.push_back(LanguageManager::Translate(task) + " " + count);
            }
        }
    }
    EXPECT_THAT(tooWide, testing::IsEmpty());
}

TEST_F(MissionScreensTest, TheGuideOfEveryLaterTaskInTheCityEndsWhereItIsDone) {
    // Chapters count from 0, so chapterCount lies past the last one: no chapter task is current,
    // the quick mission bar is hidden, and each guide starts only through Go.
    StartInChapter(chapterCount, [](LocalData& record) {
        auto& factories = record.goldMineData->listGoldFactory;
        // Adds a factory of tier 1 and one of tier 2, so tasks for those tiers have something to
        // point at. Each is a new object copied from the first, so changing its tier leaves the
        // first alone.
        for (int tier = 1; tier < 3; ++tier) {
            factories.push_back(std::make_shared<GoldFactoryData>(*factories.front()));
            factories.back()->tier = tier;
        }
        record.goldMineData->autoCollectTime = 3600;
    });
    EXPECT_FALSE(driver->IsVisible("quickMission"));
    std::vector<MissionTask> followed;
    // Starts at 1 because the new player's test above already follows chapter 0.
    for (int id = 1; id < chapterCount; ++id) {
        for (const MissionTask task : GetMainMissionChapterScript(id)->missionType) {
            // Kill tasks lead out of the city to the world map and have a test of their own below.
            if (!MainMissionContent::HasGuide(task) || task.kind == MissionKind::killZombie) continue;
            // A task that comes up again in a later chapter is followed once; the list holds those
            // already done.
            if (std::ranges::count(followed, task) > 0) continue;
            SCOPED_TRACE(LanguageManager::Translate(DescribeTask(task, 2)));
            FollowGuide(task);
            followed.push_back(task);
        }
    }
}

// Chapter 4 opens with a kill task. The way goes from the mission list over two fingers in the
// city to the map, where the camp must be of level 4 and lie within 300 of the screen's centre, so
// that the player sees it without searching.
TEST_F(MissionScreensTest, AKillTaskLeadsFromTheListToACampOfItsLevel) {
    StartInChapter(4);
    driver->Tap("openMissionBtn");
    driver->Tap("task0/activeBtn");
    TapAtFinger();
    TapAtFinger();
    driver->UntilScene("WorldMap");
    const auto* camp = PointedAt()->Get<ZombieWorldMap>();
    // Stops here if the finger is not on a camp, because the lines below use the pointer.
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->LevelRound(), 4);
    EXPECT_LT(glm::distance(camp->GetObject()->ScreenPosition(), screenSize / 2.0f), 300);
}

TEST_F(MissionScreensTest, WithEverySlotBuiltTheFactoryTaskOffersNoWayAndPointsNowhere) {
    StartInChapter(2, [](LocalData& record) {
        auto& factories = record.goldMineData->listGoldFactory;
        // Copies the first factory until no slot is free, so the task has nowhere left to send the
        // player.
        while (std::ssize(factories) < factorySlotCount)
            factories.push_back(std::make_shared<GoldFactoryData>(*factories.front()));
    });
    driver->Tap("openMissionBtn");
    EXPECT_FALSE(driver->IsVisible("task0/activeBtn"));
    driver->Back();
    driver->Wait(1);
    driver->Tap("quickMissionBg");
    // Gives a finger time to appear; checking at once would pass even if one came up a moment
    // later.
    driver->Wait(2);
    EXPECT_FALSE(driver->IsVisible("finger"));
}

TEST_F(MissionScreensTest, AGuideThatIsLeftOrReplacedLeavesNoFingerBehind) {
    StartInChapter(7);
    MainMissionContent::Instance->Go(MissionTask{MissionKind::upgradeFactoryTier, 1});
    driver->Wait(2);
    EXPECT_FALSE(driver->IsVisible("finger")) << "no factory has that tier";

    // Number 0 is the time line, but the player upgrades the capacity line instead and leaves.
    // CloseEverything then checks that the unused finger went too.
    MainMissionContent::Instance->Go(MissionTask{MissionKind::upgradeFactoryLine, 0});
    TapAtFinger();
    driver->Tap("capacityRow/upgradeBtn");
    CloseEverything();

    MainMissionContent::Instance->Go(MissionTask{MissionKind::buyResource, 0});
    // Waits until the first guide's finger is really up, so the second Go replaces a visible one.
    // The next PointedAt would accept a finger left over from the first guide, and the name check
    // would then fail.
    PointedAt();
    MainMissionContent::Instance->Go(MissionTask{MissionKind::buyResource, 1});
    EXPECT_EQ(PointedAt()->name, "Turbine");
    driver->UntilGone("finger", 4);
}

TEST_F(MissionScreensTest, ATaskWithoutAGoButtonStillOffersItsReward) {
    StartInChapter(2);
    driver->Tap("openMissionBtn");
    EXPECT_FALSE(driver->IsVisible("task4/activeBtn"));
    // Reports the diamonds directly, which completes task 4. The button that was hidden before now
    // appears and pays the reward, after which it reads Received.
    MissionDataManager::ExploitedDiamond(5);
    driver->Tap("task4/activeBtn");
    driver->Tap("normalBtn");
    TakeCards();
    EXPECT_EQ(driver->TextOf("task4/activeBtn"), "Received");
}

TEST_F(MissionScreensTest, AChapterThatIsLeftAtItsEndCompletesOnTheNextStartAndOnlyOnce) {
    // The state of a player who quit at the last moment: in the last chapter, with high counts and
    // each task's reward taken, but the chapter itself not completed.
    options.editRecord = [](LocalData& record) {
        SkipIntro(record);
        record.mainMissionData->currentMainMissionChapter = chapterCount - 1;
        record.mainMissionData->currentMainMissionValue.fill(1000);
        record.userAssetData->level = 90;
        record.mainMissionData->isGetMainMissionReward.fill(true);
    };
    // The first run ends with the dialog open and unanswered, so the second has to offer it again.
    // Closing it there, rather than claiming, must still bring the cards.
    RunOnce([this] { driver->UntilVisible("completeMainMissionDialog/panel"); });
    RunOnce([this] {
        driver->UntilScene("MainMenu");
        driver->Tap("completeMainMissionDialog/closeBtn");
        driver->Until(GetCardPanel::IsShown, "the cards");
    });
    RunOnce([this] {
        driver->UntilScene("MainMenu");
        // 1200 on top of 50 means a single payment; a second one, on this start or the one before,
        // would give 2450.
        EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond), Number(50 + 1200));
        driver->Tap("benefitsBtn");
        driver->Tap("missionTab");
        EXPECT_TRUE(driver->IsVisible("allChaptersDone"));
        EXPECT_FALSE(driver->IsVisible("quickMission"));
    });
}

TEST_F(MissionScreensTest, EveryDailyKindLeadsToItsPlace) {
    using enum DailyMissionName;
    StartInChapter(chapterCount, [](LocalData& record) { record.goldMineData->autoCollectTime = 3600; });
    for (int index = 0; index < dailyMissionCount; ++index) {
        const auto kind = static_cast<DailyMissionName>(index);
        SCOPED_TRACE(NameOf(kind));
        *Missions().dailyData = {.currentDailyMissionType = kind};
        // With false the type written above is kept, which the checks by kind below rely on.
        MissionDataManager::StartDailyMission(false);
        driver->Tap("dailyMissionBtn");
        // farmDiamond has no place to go to, so its dialog shows no go button and is merely closed
        // at the end of the round.
        ASSERT_EQ(driver->IsVisible("dailyMissionDialog/goBtn"), kind != farmDiamond);
        if (kind != farmDiamond) driver->Tap("dailyMissionDialog/goBtn");
        // upgradeLevel opens the factory panel straight away, while the other kinds that can go
        // first put a finger in the city which has to be tapped.
        if (kind == upgradeLevel) {
            EXPECT_TRUE(GoldMineUpgradeDisplay::Instance->IsOpen());
        } else if (kind != farmDiamond) {
            TapAtFinger();
            EXPECT_EQ(driver->IsVisible("researchBtn"), kind != earnFreeSpin);
        }
        // Only the spin kinds and earnFreeSpin have a second finger to check: on the button for
        // that way of spinning, or somewhere inside the gift store.
        if (kind == spinFree || kind == spinByDiamond) {
            EXPECT_EQ(PointedAt()->name, kind == spinFree ? "researchBtn" : "spinByDiamondBtn");
        } else if (kind == earnFreeSpin) {
            EXPECT_TRUE(PointedAt()->IsWithin(driver->TryFind("giftStore")));
        }
        driver->UntilGone("finger", 4);
        CloseEverything();
    }
}

TEST_F(MissionScreensTest, ADailyMissionCompletedAfterAnAdWaitsForItsClaimAfterARestart) {
    options.editRecord = [](LocalData& record) {
        SkipIntro(record);
        record.mainMissionData->currentMainMissionChapter = 1;
        *record.dailyMissionData = {DailyMissionName::upgradeLevel, 200, 3, 2};
        record.userAssetData->listCurrency[1] = 50;
    };
    // The ad completes the mission, but the run ends before the claim, so the finished state has
    // to survive the restart.
    RunOnce([this] {
        driver->UntilScene("MainMenu");
        CloseEverything();
        driver->Tap("dailyMissionBtn");
        driver->Tap("dailyMissionDialog/adsBtn");
        driver->UntilVisible("dailyMissionDialog/claimBtn");
    });
    RunOnce([this] {
        driver->UntilScene("MainMenu");
        CloseEverything();
        EXPECT_TRUE(Missions().isDailyMissionDone);
        EXPECT_EQ(Missions().dailyData->currentDailyMissionType, DailyMissionName::upgradeLevel);
        driver->Tap("dailyMissionBtn");
        driver->Tap("dailyMissionDialog/claimBtn");
        driver->Wait(3);
        // Two missions were passed before; the claim in the second run makes it three.
        EXPECT_EQ(Missions().dailyData->numberDailyMissionPassed, 3);
    });
}

TEST_F(MissionScreensTest, OnAFridayTheTenthDailyMissionPaysTwentyfoldButItsDiamondsOnce) {
    // Moves the start on to a Friday, when the Friday banner and panel are offered.
    options.startTime += std::chrono::days(2);
    StartInChapter(1, [](LocalData& record) {
        // Nine are passed, so the one completed here is the tenth and last of the day.
        record.dailyMissionData->numberDailyMissionPassed = 9;
        record.userAssetData->listCurrency[1] = 1000;
        record.userAssetData->level = 30;
    });
    driver->Tap("eventsBtn");
    driver->Tap("dailyMissionFridayBanner/gotoBtn");
    driver->UntilVisible("fridayPanel", 2);
    driver->Tap("dailyMissionDialog/adsBtn");
    driver->UntilVisible("dailyMissionDialog/claimBtn");
    // The contents are read while the dialog is open, because they are the single amounts that the
    // payments are measured against.
    const StripContents reward = driver->TryFind("dailyMissionDialog/rewardsView")->Get<RewardsView>()->Contents();
    const Number gold = UserAssetManager::Balance(CurrencyType::gold);
    // The first ad completed the mission; this second one takes the reward at its raised rate and
    // closes the dialog.
    driver->Tap("dailyMissionDialog/adsBtn");
    driver->UntilGone("dailyMissionDialog/panel");
    // Read only after the dialog has gone, so the difference below holds just the diamonds that
    // SettleAll pays.
    const Number diamonds = UserAssetManager::Balance(CurrencyType::diamond);
    OwedReward::SettleAll();
    // If the dialog showed 500 gold and 3 diamonds, this expects 10000 gold and 3 diamonds: the
    // factor of 20 applies to the gold alone.
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::gold) - gold, reward.rewardValues[0] * 20);
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond) - diamonds, reward.rewardValues[1]);
    EXPECT_THAT(driver->TextOf("dailyMissionText"), HasSubstr("are done"));
}

}  // namespace
}  // namespace gw
