#include <fmt/format.h>

#include "core/media/load_source.hpp"
#include "core/save/local_data.hpp"
#include "driver/player_record.hpp"
#include "driver/screen_query.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/resources/resource_stats.hpp"
#include "events/gift_store/tech_gift_control.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

/// What a tap at one finger must open, or press.
struct Landing {
    std::string what;
    std::function<bool(Driver&)> opened;
    /// The button that the finger must be on, if it is on one.
    std::function<Object*(Driver&)> button;
    /// What the player does next, without a finger.
    std::function<void(Driver&)> then;
};

/// One guide, followed from its start through every finger that it shows.
struct GuideCase {
    std::string name;
    /// A player who needs this guide. Empty for a new player, who passes the intro first.
    std::function<void(LocalData&)> record;
    std::function<void(Driver&)> start;
    std::vector<Landing> landings;
};

void PrintTo(const GuideCase& guide, std::ostream* out) {
    *out << guide.name;
}

Landing Visible(std::string id) {
    return {id, [id](Driver& driver) { return driver.IsVisible(id); }};
}

Landing BuildSheet(ConstructionType type) {
    return {fmt::format("the build sheet of {}", NameOf(type)), [type](Driver& driver) {
                return BotViewPanel::IsOpen() && driver.IsVisible("buyByGoldBtn") &&
                       driver.TextOf("sheetTitle") == ConstructionManager::NameConstruction(type);
            }};
}

Landing ResourceSheet(ResourceHouseType house) {
    return {fmt::format("the resource sheet of {}", NameOf(house)), [house](Driver& driver) {
                const Object* icon = driver.TryFind("resourcePicture/icon");
                return icon && icon->Get<Image>()->GetPicture() == LoadSource::ResourceIcon(ResourceOf(house));
            }};
}

Landing Press(std::string id) {
    return {fmt::format("a press of {}", id), {}, [id](Driver& driver) { return driver.TryFind(id); }};
}

Landing Press(std::string what, std::function<Object*(Driver&)> button) {
    return {fmt::format("a press of {}", what), {}, std::move(button)};
}

Landing Scene(std::string name) {
    return {fmt::format("the scene {}", name), [name](Driver&) { return SceneTree::CurrentName() == name; }};
}

Landing Then(Landing landing, std::function<void(Driver&)> then) {
    landing.then = std::move(then);
    return landing;
}

void EveryBuildingBuilt(LocalData& record) {
    record.buildingData->isBuilt.fill(true);
    record.userAssetData->listCurrency[0] = 1000000000;
    record.userAssetData->listCurrency[1] = 100000;
    record.userAssetData->level = 40;
}

/// A new player who has done the first tasks of the first chapter and taken their rewards.
void AtTask(LocalData& record, int order) {
    const MainMissionChapter& chapter = *GetMainMissionChapterScript(0);
    for (int done = 0; done < order; ++done) {
        const MissionTask task = chapter.missionType[done];
        if (task.kind == MissionKind::buildBuilding) record.buildingData->isBuilt.at(task.number) = true;
        record.mainMissionData->currentMainMissionValue.at(done) = 1;
        record.mainMissionData->isGetMainMissionReward.at(done) = true;
    }
}

/// The way from the mission list's Go button to where a task is done.
std::vector<Landing> WayOf(MissionTask task) {
    using enum MissionKind;
    const auto house = static_cast<ResourceHouseType>(task.number);
    const auto building = static_cast<BuildingType>(task.number);
    constexpr std::array lines{"timeRow", "chanceRow", "goldRow", "capacityRow"};
    switch (task.kind) {
        case buildBuilding:
            return {BuildSheet(ConstructionType::Of(building))};
        case buildFactory:
            return {Visible("nameFactoryText")};
        case upgradeFactoryLine:
            return {Visible("timeRow"), Press(fmt::format("{}/upgradeBtn", lines.at(task.number)))};
        case upgradeFactoryTier:
            return {Visible("timeRow"), Press("tierBtn")};
        case exploitDiamond:
            return {};
        case winSlotMachine:
            return {Visible("slotSpinBtn")};
        case buyResource:
            return {ResourceSheet(house)};
        case upgradeBuilding:
            return {Visible("upgradeMainBuilding"), Press(fmt::format("upgrade{}", NameOf(building)))};
        case upgradeResHouse:
            return {Visible("upgradeMainBuilding"), Press(fmt::format("upgrade{}", NameOf(house)))};
        case upgradeSoliders:
            return {Visible("soldierPage")};
        case upgradeHeavyTank:
            return {Visible("tankPage")};
        case spinFree:
            return {Visible("researchBtn"), Press("researchBtn")};
        case killZombie:
            return {Press("fastMenuBtn"),
                    Then(Scene("WorldMap"), [](Driver& driver) { driver.UntilScene("WorldMap"); }),
                    Visible("inforZombiePanel/panel")};
    }
    return {};
}

std::vector<Landing> WayOf(DailyMissionName kind) {
    using enum DailyMissionName;
    if (kind == spinFree) return {Visible("researchBtn"), Press("researchBtn")};
    if (kind == spinByDiamond) return {Visible("researchBtn"), Press("spinByDiamondBtn")};
    if (kind == earnFreeSpin) {
        return {Visible("giftStore/panel"), Press("the spin pack", [](Driver&) {
                    return TechGiftControl::Instance->PackageBtn(TechGiftControl::spinPack)->GetObject();
                })};
    }
    return {Visible("researchBtn")};
}

std::string CaseName(MissionTask task) {
    using enum MissionKind;
    const auto house = static_cast<ResourceHouseType>(task.number);
    const auto building = static_cast<BuildingType>(task.number);
    static constexpr std::array kinds{"Build",      "BuildFactory", "UpgradeLine", "ReachTier", "Diamonds",
                                      "WinSlots",   "Refill",       "Upgrade",     "Upgrade",   "Soldiers",
                                      "HeavyTanks", "SpinFree",     "KillLevel"};
    std::string name = kinds.at(static_cast<std::size_t>(task.kind));
    if (task.kind == buildBuilding || task.kind == upgradeBuilding) return name + std::string(NameOf(building));
    if (task.kind == buyResource || task.kind == upgradeResHouse) return name + std::string(NameOf(house));
    if (task.kind == upgradeFactoryLine || task.kind == upgradeFactoryTier || task.kind == killZombie)
        return name + std::to_string(task.number);
    return name;
}

/// Every task of the chapters that has a way, where it first comes.
std::vector<GuideCase> ChapterCases() {
    std::vector<GuideCase> cases;
    std::vector<MissionTask> seen;
    for (int id = 0; id < chapterCount; ++id) {
        for (int order = 0; order < tasksPerChapter; ++order) {
            const MissionTask task = GetMainMissionChapterScript(id)->missionType[order];
            if (task.kind == MissionKind::exploitDiamond || std::ranges::count(seen, task) > 0) continue;
            seen.push_back(task);
            const auto record = [=](LocalData& data) {
                if (id == 0) return AtTask(data, order);
                EveryBuildingBuilt(data);
                data.mainMissionData->currentMainMissionChapter = id;
                auto& factories = data.goldMineData->listGoldFactory;
                for (int tier = 1; tier < 3; ++tier) {
                    factories.push_back(std::make_shared<GoldFactoryData>(*factories.front()));
                    factories.back()->tier = tier;
                }
            };
            const auto start = [order](Driver& driver) {
                driver.Tap("openMissionBtn");
                driver.Tap(fmt::format("task{}/activeBtn", order));
            };
            cases.push_back({CaseName(task), record, start, WayOf(task)});
        }
    }
    return cases;
}

std::vector<GuideCase> DailyCases() {
    std::vector<GuideCase> cases;
    for (int index = 0; index < dailyMissionCount; ++index) {
        const auto kind = static_cast<DailyMissionName>(index);
        if (!MainMissionContent::HasGuide(kind) || kind == DailyMissionName::upgradeLevel) continue;
        const auto record = [=](LocalData& data) {
            EveryBuildingBuilt(data);
            data.mainMissionData->currentMainMissionChapter = chapterCount;
            *data.dailyMissionData = {.currentDailyMissionType = kind};
        };
        const auto start = [](Driver& driver) {
            driver.Tap("dailyMissionBtn");
            driver.Tap("dailyMissionDialog/goBtn");
        };
        cases.push_back({fmt::format("Daily_{}", NameOf(kind)), record, start, WayOf(kind)});
    }
    return cases;
}

/// Whether a finger on the map has its picture on the screen whole; the fingers of the HUD's bars may hang off it.
bool IsWhole(Object* finger) {
    if (finger->Parent()->Parent()->name != "guideRing") return true;
    const Rect bounds = screen::BoundsOf(finger);
    const Rect screen{{0, 0}, screenSize};
    return screen.Contains(bounds.min) && screen.Contains(bounds.max);
}

/// Drags the map until every factory stands at the screen's left side or beyond it, and there watches long enough for
/// each to fill a bubble: a finger may point at none of them while it cannot be seen whole. Then drags it back.
void WatchTheLeftSide(Driver& driver) {
    float rightmost = 0;
    for (int slot = 0; slot < GoldFactoryDataManager::NumberFactory(); ++slot) {
        rightmost = std::max(rightmost, GoldMineControl::GetFactory(slot)->GetObject()->ScreenPosition().x);
    }
    const Vec2 from{900, 1100};
    const Vec2 to = from - Vec2{rightmost - 40, 0};
    driver.Drag(from, to);
    for (int look = 0; look < 30; ++look, driver.Wait(0.5f)) {
        for (Object* finger : screen::Matches("finger")) {
            if (!IsWhole(finger)) {
                ADD_FAILURE() << "a finger is cut at the screen's edge, on " << screen::PathOf(finger->Parent());
                return;
            }
        }
    }
    driver.Drag(to, from);
}

/// A new player before the first chapter's last task, building the second factory.
void LastTaskLeft(LocalData& data) {
    AtTask(data, tasksPerChapter - 1);
    data.userAssetData->listCurrency[0] = 1000;
    // A bubble that has waited a while shows two amounts, and is wider than the finger's ring.
    GoldFactoryData& first = *data.goldMineData->listGoldFactory.front();
    first.productInContainer = {Number(2400), Number(3)};
    first.currentCapacity = 9;
}

/// A new player's first steps: the bar's finger, the site, and the first factory's first bubble.
std::vector<GuideCase> IntroCases() {
    const Landing bar = Press("quickMissionBg");
    const Landing buildFactory = Then(Visible("nameFactoryText"), [](Driver& driver) { driver.Tap("buyByGoldBtn"); });
    const auto buildAndWatch = [](Driver& driver) {
        EXPECT_TRUE(driver.IsVisible("nameFactoryText")) << "the tap at the finger opened something else";
        driver.Tap("buyByGoldBtn");
        // The camera comes back from the new factory.
        driver.Wait(2);
        WatchTheLeftSide(driver);
    };
    const Landing collect = Press("a bubble", [](Driver&) {
        Object* pointed = screen::Matches("finger").at(0)->Parent()->Parent()->Parent();
        return pointed->name == "collectBtn" ? pointed : nullptr;
    });
    return {
        {"Intro",
         {},
         [](Driver& driver) { driver.PassIntro(); },
         {bar, BuildSheet(ConstructionType::Of(BuildingType::MainBuilding))}},
        {"FirstCollect", LastTaskLeft, {}, {bar, buildFactory, collect}},
        {"FirstCollectAwayFromTheEdge",
         LastTaskLeft,
         {},
         {bar, {"the new factory's sheet", {}, {}, buildAndWatch}, collect}},
    };
}

/// The Auto button's hint comes back every few seconds; a guide started beside it, or before it is due, stays alone.
std::vector<GuideCase> HintCases() {
    const auto record = [](LocalData& data) {
        EveryBuildingBuilt(data);
        data.mainMissionData->currentMainMissionChapter = 1;
    };
    const auto goWhenShown = [](Driver& driver) {
        driver.UntilVisible("autoCollectFactory/focusRing/finger", 20);
        driver.Tap("quickMissionBg");
    };
    const auto goBeforeDue = [](Driver& driver) {
        driver.Wait(11);
        driver.Tap("quickMissionBg");
    };
    const MissionTask task = GetMainMissionChapterScript(1)->missionType[0];
    return {{"BesideTheAutoHint", record, goWhenShown, WayOf(task)},
            {"BeforeTheAutoHint", record, goBeforeDue, WayOf(task)}};
}

std::vector<GuideCase> AllCases() {
    std::vector<GuideCase> cases = IntroCases();
    std::ranges::move(HintCases(), std::back_inserter(cases));
    std::ranges::move(ChapterCases(), std::back_inserter(cases));
    std::ranges::move(DailyCases(), std::back_inserter(cases));
    return cases;
}

/// Where the finger points: the picture's tip is 62 of its 224 right of and above its centre.
Vec2 TipOf(Object* finger) {
    const Rect bounds = screen::BoundsOf(finger);
    return bounds.Center() + bounds.Size() * (62.0f / 224);
}

/// Whether the finger's picture is opaque anywhere on a grid of points over an area of the screen.
bool Hides(Object* finger, const Rect& area) {
    const Picture& picture = finger->Get<Image>()->GetPicture();
    const Rect frame = screen::BoundsOf(finger);
    constexpr int steps = 6;
    for (int column = 0; column <= steps; ++column) {
        for (int row = 0; row <= steps; ++row) {
            const Vec2 point = area.min + area.Size() * Vec2(column, row) / float(steps);
            const Vec2 pixel = (point - frame.min) / frame.Size() * picture->size;
            if (frame.Contains(point) && picture.AlphaAt(pixel) > 0.5f) return true;
        }
    }
    return false;
}

class GuideLandingTest : public GameTest, public testing::WithParamInterface<GuideCase> {
protected:
    /// The ring of the one finger that shows, once it shows.
    Object* Finger(const Landing& landing, float limitSeconds = 40) {
        // Another guide may come first: the finger of a button waits until it is on one.
        const auto shows = [&] {
            return !screen::Matches("finger").empty() && (!landing.button || landing.button(*driver));
        };
        driver->Until(shows, "a finger for " + landing.what, limitSeconds);
        // The camera's arrival blocks input for another moment.
        driver->Wait(0.6f);
        const std::vector<Object*> fingers = screen::Matches("finger");
        EXPECT_EQ(fingers.size(), 1u) << "one guide at a time, on the way to " << landing.what;
        for (Object* finger : fingers) EXPECT_GT(screen::BoundsOf(finger).Size().x, 100) << "a finger too small to see";
        return fingers.empty() ? nullptr : fingers.front()->Parent();
    }

    /// On the map the guide's ring takes the taps, but what the finger seems to point at must be what it names: its
    /// picture, or a see-through gap in it.
    static void ExpectInSight(Object* guideRing, Vec2 tip) {
        Object* place = guideRing->Parent();
        guideRing->SetActive(false);
        const Object* shown = Input::ObjectAt(tip);
        guideRing->SetActive(true);
        EXPECT_TRUE(shown ? shown->IsWithin(place) : screen::BoundsOf(place).Contains(tip))
            << screen::PathOf(place) << " is covered by " << (shown ? screen::PathOf(shown) : "nothing");
    }

    /// A widget in the world is smaller than the finger, which must leave its texts readable as it bobs.
    void ExpectReadable(Object* widget, Object* finger) {
        constexpr int looks = 6;
        for (int look = 0; look < looks; ++look, driver->Wait(0.1f)) {
            for (const Text* text : widget->GetAll<Text>()) {
                Object* shown = text->GetObject();
                if (shown->IsActive() && Hides(finger, screen::BoundsOf(shown))) {
                    ADD_FAILURE() << "the finger hides " << screen::PathOf(shown);
                    return;
                }
            }
        }
    }

    void Land(const Landing& landing) {
        SCOPED_TRACE(landing.what);
        const Handle<Object> ring = Finger(landing);
        ASSERT_TRUE(ring);
        Object* guideRing = ring->Parent()->name == "guideRing" ? ring->Parent() : nullptr;
        Object* target = guideRing ? guideRing->Parent() : ring->Parent();
        int presses = 0;
        if (landing.button) {
            Object* button = landing.button(*driver);
            ASSERT_TRUE(button);
            EXPECT_EQ(target, button) << "the finger is on " << screen::PathOf(target);
            Button* press = button->Get<Button>();
            press->OnClick.Subscribe(press, [&presses] { ++presses; });
        }
        Object* finger = ring->Find("finger");
        if (guideRing && target->Get<Button>()) ExpectReadable(target, finger);
        const Vec2 tip = TipOf(finger);
        // A bubble stands over its own factory.
        if (guideRing && !target->Get<Button>()) ExpectInSight(guideRing, tip);
        if (landing.opened) {
            EXPECT_FALSE(landing.opened(*driver)) << "it was open before the tap";
        }
        driver->Tap(tip);
        driver->Wait(0.8f);
        if (landing.button) {
            EXPECT_EQ(presses, 1) << "the tap was not on " << landing.what;
        }
        if (landing.then) landing.then(*driver);
        if (landing.opened) {
            EXPECT_TRUE(landing.opened(*driver)) << "the tap at the finger opened something else";
        }
    }
};

TEST_P(GuideLandingTest, ATapAtEachFingerOpensWhatItNames) {
    const GuideCase& guide = GetParam();
    if (guide.record) {
        StartAtHome(guide.record);
    } else {
        Launch().UntilScene("MainMenu");
    }
    if (guide.start) guide.start(*driver);
    for (const Landing& landing : guide.landings) {
        Land(landing);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

/// Where a player taps to collect, from the middle of the bubble's foot on the screen.
struct CollectTap {
    std::string name;
    Vec2 offset;
};

void PrintTo(const CollectTap& tap, std::ostream* out) {
    *out << tap.name;
}

/// The first bubble's finger teaches the collect: a player who has collected without it, once it has gone by itself,
/// has learnt it as well.
class FirstCollectTest : public GameTest, public testing::WithParamInterface<CollectTap> {};

TEST_P(FirstCollectTest, ACollectAfterTheFingerHasGoneEndsTheGuideForGood) {
    Driver& game = StartAtHome(LastTaskLeft);
    game.Tap("buildFactory");
    game.Tap("buyByGoldBtn");
    const auto fingerOnBubble = [&game] { return game.IsVisible("collectBtn/guideRing/focusRing/finger"); };
    game.Until(fingerOnBubble, "a finger on the first bubble", 20);
    Object* bubble = screen::Matches("finger").at(0)->Parent()->Parent()->Parent();
    game.UntilGone("collectBtn/guideRing", Guide::timeAutoTurnOffGuide + 1);
    const GoldFactoryData& record = *GoldMineControl::Instance->Data().listGoldFactory.front();
    game.Tap(Camera::WorldToScreen().Point(bubble->WorldPosition()) + GetParam().offset);
    ASSERT_EQ(record.currentCapacity, 0) << "the tap did not collect";
    for (int look = 0; look < 40; ++look, game.Wait(0.5f)) {
        ASSERT_FALSE(fingerOnBubble()) << "the finger came back " << look * 0.5f << " s after the collect";
    }
}

INSTANTIATE_TEST_SUITE_P(EitherWay, FirstCollectTest,
                         testing::Values(CollectTap{"OnTheBubble", {0, 40}}, CollectTap{"OnTheRoof", {-30, -12}}),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryGuideLands, GuideLandingTest, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gw
