/*
 * Plays the home screen with taps, drags and waits, and reads the results from the screen, the
 * camera and the wallet. Each test begins with StartAtHome, and some hand it a function that edits
 * the saved record first. Tests of the map's labels and bubbles place small objects of their own,
 * or look through those on the map, and compare their opacity with what the HUD's shelters or
 * other bubbles cover. Wallet tests read and write the player's data through the shared
 * UserAssetManager instance, and reload the scene where something is decided on arrival.
 */
#include <algorithm>
#include <limits>

#include "army/roster/battle_data.hpp"
#include "backend/ads/ad_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/language_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/screen_query.hpp"
#include "economy/buildings/building_data.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/visual.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/quick_chat_ticker.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/widgets/map_label.hpp"

namespace gw {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class HomeTest : public GameTest, public Tracked {
protected:
    static UserAssetData& Wallet() { return *UserAssetManager::Instance->data; }

    // Loads the home scene afresh, though it is the current one, so that what is decided on
    // arrival is decided again with the data a test has changed. The second's wait lets the screen
    // settle.
    void ArriveAgain() {
        LoadSceneManager::LoadScene(SceneName::MainMenu);
        driver->UntilScene("MainMenu");
        driver->Wait(1);
    }
};

TEST_F(HomeTest, TheMapPansAndZoomsUnlessADialogIsOpen) {
    Driver& game = StartAtHome();
    const Rect start = Camera::View();
    game.Drag({700, 1100}, {500, 1100});
    game.Wait(1);
    EXPECT_GT(Camera::View().min.x, start.min.x + 2);
    game.Zoom({621, 1104}, 3);
    game.Wait(1);
    EXPECT_FLOAT_EQ(Camera::Instance->size, 10);

    game.Tap("settingBtn");
    // Compared exactly below: with a dialog open the drag must not move the view at all.
    const float left = Camera::View().min.x;
    game.Drag({700, 1700}, {500, 1700});
    EXPECT_EQ(Camera::View().min.x, left);
}

TEST_F(HomeTest, TheGroundIsDrawnUnderEverythingThatStandsOnTheMap) {
    StartAtHome();
    const Object* ground = SceneTree::Root()->Find("cityMap/ground");
    int highestTile = std::numeric_limits<int>::min();
    int lowestStanding = std::numeric_limits<int>::max();
    VisualCollector collector;
    for (const Placement& placement : collector.Collect()) {
        if (placement.layer != Layer::Map) continue;
        if (placement.visual->GetObject()->IsWithin(ground)) {
            highestTile = std::max(highestTile, placement.order);
        } else {
            lowestStanding = std::min(lowestStanding, placement.order);
        }
    }
    // Without this a ground with no tiles could leave highestTile at the lowest int, and the
    // comparison would pass with nothing compared.
    ASSERT_GT(ground->ChildCount(), 0);
    EXPECT_LT(highestTile, lowestStanding);
}

TEST_F(HomeTest, AMapLabelHidesWhileItPassesUnderTheHudAndNoLonger) {
    Driver& game = StartAtHome();
    Object* stage = InstantiateXml(
        "<screen order='8'><node component='HudShelter' size='200'/>"
        "<node id='label' component='MapLabel' size='100 50'/></screen>",
        nullptr);
    Object* label = stage->Find("label");
    // The shelter reaches 100 units from its middle, and a caption's margin beyond.
    for (const auto& [x, isHidden] : {std::pair{0.0f, true}, {160.0f, true}, {400.0f, false}, {-150.0f, true}}) {
        // The label reaches 50 units from its middle and the shelter 100, so the two touch at a
        // distance of 150. At 160 there is a gap of 10, still within the margin, and the label
        // hides; at 400 it is clear.
        label->SetPositionX(x);
        game.Wait(0.05f);
        EXPECT_EQ(label->Opacity(), isHidden ? 0 : 1) << x;
    }
    // And while a shelter passes over it.
    Object* shelter = stage->Child(0);
    // The label still stands at -150 from the last case above. The shelter's places are thus 350,
    // 50 and 350 units from it, and the middle one alone covers it.
    for (const auto& [x, isHidden] : {std::pair{-500.0f, false}, {-200.0f, true}, {200.0f, false}}) {
        shelter->SetPositionX(x);
        game.RunFrames();
        EXPECT_EQ(label->Opacity(), isHidden ? 0 : 1) << "a shelter at " << x;
    }
}

TEST_F(HomeTest, EveryButtonAtTheScreensSidesSheltersTheMapsLabels) {
    Driver& game = StartAtHome();
    const auto expectSheltered = [&game](std::initializer_list<const char*> ids) {
        Object* label =
            InstantiateXml("<screen order='8'><node component='MapLabel' size='100 50'/></screen>", nullptr)->Child(0);
        for (const char* id : ids) {
            // A child of the canvas is placed from the screen's middle while ScreenPosition counts
            // from a corner, hence the half screen taken off. On a screen 1242 wide, x = 621
            // becomes 0.
            label->SetPosition(game.TryFind(id)->ScreenPosition() - screenSize * 0.5f);
            game.Wait(0.05f);
            EXPECT_EQ(label->Opacity(), 0) << id;
        }
    };
    expectSheltered(
        {"openInforTechBoardBtn", "slotMachine", "buildFactory", "giftStoreBtn", "huntZombieBtn", "fastMenuBtn"});
    game.Tap("fastMenuBtn");
    game.Tap("fastWorldMapBtn");
    game.UntilScene("WorldMap");
    expectSheltered({"topBar/backBtn", "currencyBar/diamond-slot", "homeBtn", "openSearchPanelBtn"});
}

TEST_F(HomeTest, TheNextFactorysPriceHidesUnderTheHudLikeTheBuildingsNames) {
    Driver& game = StartAtHome();
    Object* site = game.TryFind("goldMine/priceFactory");
    ASSERT_TRUE(game.IsVisible("priceFactory/tag"));
    Object* tag = site->Find("tag");
    for (const auto& [place, isHidden] : {std::pair{game.TryFind("buildFactory")->ScreenPosition(), true},
                                          {game.TryFind("autoCollectBtn")->ScreenPosition(), true},
                                          {screenSize * 0.5f, false}}) {
        // The tag stands a little above the site.
        site->SetWorldPosition(Camera::ScreenToWorld().Point(place));
        game.Wait(0.05f);
        EXPECT_EQ(tag->Opacity(), isHidden ? 0 : 1) << place.y;
    }
}

TEST_F(HomeTest, AMapLabelIsReadWholeAtTheScreensSideWhileWhatItNamesIsOnTheScreenAndNotCutAfter) {
    Driver& game = StartAtHome();
    Object* label =
        InstantiateXml("<screen order='8'><node component='MapLabel' size='100 50'/></screen>", nullptr)->Child(0);
    struct Case {
        float x, nudge;
        bool isHidden;
    };
    // At a height where no button of the HUD stands on either side. Its middle at 21 units from the left side, at
    // the right side, just off the screen with a part of it still on, well off, and in the middle.
    label->SetPositionY(150);
    // The middle of the screen is 621 units from either side, and the label reaches 50 from its
    // own middle. At -600 its left edge lies at -650, 29 units off the screen; with a margin of 12
    // it has to move by 29 + 12 = 41. At -640 its middle is past the side, so it hides and is not
    // nudged, though its right edge at -590 is still on.
    for (const auto& [x, nudge, isHidden] :
         {Case{-600, 41, false}, {600, -41, false}, {-640, 0, true}, {-700, 0, true}, {0, 0, false}}) {
        label->SetPositionX(x);
        game.Wait(0.05f);
        EXPECT_NEAR(label->Nudge().x, nudge, 0.01f) << x;
        EXPECT_EQ(label->Opacity(), isHidden ? 0 : 1) << x;
    }
}

/// The alpha that an object is drawn with, its ancestors' included.
float DrawnOpacity(const Object* object) {
    // One hidden ancestor makes the product exactly 0, which callers test for. Two at a half give
    // 0.25, and a null object gives 1.
    float opacity = 1;
    for (; object; object = object->Parent()) opacity *= object->Opacity();
    return opacity;
}

TEST_F(HomeTest, ABubbleOnTheMapHidesWholeAndTakesNoTapWhileAnyOfItIsUnderTheHud) {
    Driver& game = StartAtHome([](LocalData& record) {
        while (record.goldMineData->NumberFactory() < 4) record.goldMineData->AddGoldFactoryData();
        for (const auto& factory : record.goldMineData->listGoldFactory) {
            factory->productInContainer = {Number(2400), Number(3)};
            factory->currentCapacity = 9;
        }
    });
    // Counts over all the looks, checked at the end, to show that bubbles of each kind were met
    // under the HUD and that some stood clear.
    std::map<std::string, int> sheltered;
    int clear = 0;
    const auto look = [&](std::string_view where) {
        for (const char* id : {"collectBtn", "marker", "noticeIconBtn"}) {
            for (Object* bubble : screen::Matches(id)) {
                const Rect rect = bubble->ToScreen().Bounds(bubble->LocalRect());
                if (!Rect{{0, 0}, screenSize}.Overlaps(rect)) continue;
                // Any overlap counts, however small: a bubble half under a button has to vanish
                // whole and take no tap on the half that is still in the open.
                const bool isUnder =
                    std::ranges::any_of(HudShelter::Areas(), [&](const Rect& area) { return area.Overlaps(rect); });
                (isUnder ? sheltered[id] : clear) += 1;
                EXPECT_EQ(DrawnOpacity(bubble), isUnder ? 0 : 1) << screen::PathOf(bubble) << where;
                if (isUnder) {
                    EXPECT_FALSE(screen::TapPoint(bubble)) << screen::PathOf(bubble) << where;
                }
            }
        }
    };
    // As the home screen opens, and with the map dragged each way.
    look(" on arrival");
    for (const auto& [from, to] : {std::pair{Vec2{300, 1100}, Vec2{900, 1100}},
                                   {{900, 700}, {300, 1500}},
                                   {{600, 1500}, {600, 500}},
                                   {{900, 1100}, {100, 1100}}}) {
        game.Drag(from, to);
        game.Wait(1.5f);
        look(" after a drag");
    }
    for (const char* id : {"collectBtn", "marker", "noticeIconBtn"}) EXPECT_GT(sheltered[id], 0) << id;
    EXPECT_GT(clear, 0);
}

TEST_F(HomeTest, AMapLabelHidesWhileAnotherBuildingsBubbleCoversAnyOfItButNotForItsOwn) {
    Driver& game = StartAtHome();
    // Its own bubble stands over it all along; the neighbour's reaches 50 units from its middle.
    Object* stage = InstantiateXml(
        "<screen order='8'><node pos='0 -300'><node id='label' component='MapLabel' size='200 50'/>"
        "<node component='MapBubble' size='100'/></node>"
        "<node pos='0 -300'><node id='neighbour' component='MapBubble' size='100'/></node></screen>",
        nullptr);
    Object* label = stage->Find("label");
    Object* neighbour = stage->Find("neighbour");
    struct Case {
        float x;
        bool isShown, isHidden;
    };
    // The label reaches 100 units from its middle and the neighbour's bubble 50, so they overlap
    // up to 150: at 140 the label hides, at 160 it shows. At 0 with the neighbour inactive it
    // shows as well, though its own bubble lies over it throughout.
    for (const auto& [x, isShown, isHidden] :
         {Case{0, true, true}, {140, true, true}, {160, true, false}, {0, false, false}, {-140, true, true}}) {
        neighbour->SetPositionX(x);
        neighbour->SetActive(isShown);
        game.Wait(0.05f);
        EXPECT_EQ(label->Opacity(), isHidden ? 0 : 1) << x << isShown;
    }
}

TEST_F(HomeTest, NoBuildingsNameIsDrawnUnderANeighboursNotice) {
    Driver& game = StartAtHome([](LocalData& record) {
        record.buildingData->isBuilt.fill(true);
        record.buildingData->upgradeNumber.fill(8);
        record.battleData->listHeavyTanksData.push_back(
            std::make_shared<HeavyTankData>(HeavyTankData{.id = 1, .level = 1, .tier = 2, .isNew = true}));
    });
    const auto look = [&](std::string_view where) {
        for (Object* label : screen::Matches("nameLabel")) {
            if (DrawnOpacity(label) == 0) continue;
            const Rect rect = label->ToScreen().Bounds(label->LocalRect());
            for (Object* bubble : screen::Matches("marker")) {
                if (DrawnOpacity(bubble) == 0 || bubble->Parent() == label->Parent()) continue;
                EXPECT_FALSE(bubble->ToScreen().Bounds(bubble->LocalRect()).Overlaps(rect))
                    << screen::PathOf(label) << " under " << screen::PathOf(bubble) << where;
            }
        }
    };
    // Makes sure that at least one bubble is drawn, as look() would pass without a comparison if
    // none were.
    ASSERT_EQ(DrawnOpacity(game.TryFind("Barrack/standing/roof/marker")), 1);
    look(" on arrival");
    game.Drag({600, 1100}, {450, 1000});
    game.Wait(1.5f);
    look(" after a drag");
}

TEST_F(HomeTest, AGiftWaitsForItsTapAndPaysOnce) {
    Driver& game = StartAtHome();
    std::vector<CurrencyType> credits;
    game.UntilVisible("southTrain/trainGift", 60);
    game.Wait(30);
    UserAssetManager::OnChangeCurrencies.Subscribe(this, [&](CurrencyType type) { credits.push_back(type); });
    const Number before = Wallet().Balance(gold);
    const Vec2 place = game.TryFind("southTrain/trainGift")->ScreenPosition() + Vec2{0, 40};
    game.Tap(place);
    // Nothing is credited at the tap itself. The one entry of gold comes within the next three
    // seconds, so a repeated payment in that time would show as a second entry.
    EXPECT_THAT(credits, ElementsAre());
    game.Wait(3);
    EXPECT_THAT(credits, ElementsAre(gold));
    EXPECT_EQ(Wallet().Balance(gold), before + 1500);
    EXPECT_FALSE(game.IsVisible("southTrain/trainGift"));
    game.UntilVisible("southTrain/trainGift", 60);

    ASSERT_TRUE(game.IsVisible("helicopterGift"));
    game.Wait(110);
    EXPECT_FALSE(game.IsVisible("helicopter/image")) << "it flew again while its gift lay there";
}

TEST_F(HomeTest, ExperienceFliesToTheLevelBar) {
    Driver& game = StartAtHome();
    // Two whole levels, 150 and 600, and half of the third's 1350. From Lv.1 that ends at Lv.3
    // with the bar at 675 / 1350 = 0.5, and the sum of 1425 is shown as +1.4K.
    MoneyEffect::PlayGetExpEffect(150 + 600 + 675, {0, 0});
    game.Until([] { return Wallet().level > 0; }, "the landing");
    EXPECT_EQ(game.TextOf("levelUserText"), "Lv.3");
    EXPECT_EQ(game.TextOf("addedMoneyBg"), "+1.4K");
    game.Wait(2);
    EXPECT_FLOAT_EQ(game.TryFind("levelProcessImage")->Get<Image>()->FillAmount(), 0.5f);
}

TEST_F(HomeTest, TheTopBarOffersTheWayBackFromAPanel) {
    Driver& game = StartAtHome();
    game.Tap("openInforTechBoardBtn");
    game.Wait(0.5f);
    game.Tap("techRow4");
    EXPECT_FALSE(game.IsVisible("avaBg"));
    game.Tap("topBar/backBtn");
    EXPECT_TRUE(game.CanTap("avaBg"));
    EXPECT_FALSE(game.IsVisible("topBar/backBtn"));
}

TEST_F(HomeTest, TheTickerShowsTheNewestLineLiterally) {
    Driver& game = StartAtHome();
    game.UntilGone("quickChatTextBg");
    QuickChatTicker& ticker = *UIMainMenuControl::Instance->quickChat;
    // The tags open in the name and close in the message, so they would pair up if the joined line
    // were read as markup. The expected text has them as plain letters.
    ticker.OnGetNewMessage("<color=#ff0000>Eve", "one</color>");
    ticker.OnGetNewMessage("Bob", "two");
    ticker.OnGetNewMessage("Cy", "three");
    game.Wait(2.4f);
    EXPECT_EQ(game.TextOf("quickChatText"), "<color=#ff0000>Eve: one</color>");
    game.Wait(1);
    // Bob's line and Cy's both waited behind the first. The newest is next and Bob's is passed
    // over.
    EXPECT_EQ(game.TextOf("quickChatText"), "Cy: three");
    game.UntilGone("quickChatTextBg", 7);
}

TEST_F(HomeTest, TheTickersJoinLineFollowsTheLanguageWhileItShowsButNoPlayersLine) {
    Driver& game = StartAtHome();
    const std::string name = LocalDataManager::localUserName;
    // The join line shows on arrival; another player's line waits behind it.
    UIMainMenuControl::Instance->quickChat->OnGetNewMessage("Eve", "has joined the chat");
    for (const auto& [language, joined] : {std::pair{"Spanish", "se ha unido al chat"},
                                           {"German", "ist dem Chat beigetreten"},
                                           {"English", "has joined the chat"}}) {
        LanguageManager::LoadLanguage(language);
        game.RunFrames();
        EXPECT_EQ(game.TextOf("quickChatText"), name + ": " + joined) << language;
    }
    // Eve's message has the very words of the English join line. Under German they must stay as
    // they were sent, which tells a player's text from the game's own.
    LanguageManager::LoadLanguage("German");
    game.Until([&] { return game.TextOf("quickChatText").starts_with("Eve"); }, "the other player's line");
    EXPECT_EQ(game.TextOf("quickChatText"), "Eve: has joined the chat");
}

TEST_F(HomeTest, AHintComesEveryThirteenSecondsAndStopsAtOnce) {
    Driver& game = StartAtHome();
    const auto isHinted = [&] {
        return NoticeEffectManager::CheckEffect(NoticeType::focusFingerCV, game.TryFind("autoCollectFactory"));
    };
    UIMainMenuControl::Instance->StartFocusAutoCollect();
    // The waits add up to 12.5, 13.5, 16.5 and 26.5 s. The first hint thus comes between 12.5 and
    // 13.5 s and is gone at 16.5 s, and the second is there at 26.5 s, just after twice 13.
    for (const auto& [seconds, expected] : {std::pair{12.5f, false}, {1, true}, {3, false}, {10, true}}) {
        game.Wait(seconds);
        EXPECT_EQ(isHinted(), expected);
    }
    UIMainMenuControl::Instance->StopFocusautoCollect();
    // No frame has run since the stop, so the hint that showed at 26.5 s was removed within the
    // call.
    EXPECT_FALSE(isHinted());
}

TEST_F(HomeTest, TheQuickMenuFoldsOnASecondTapOrATapBesideIt) {
    Driver& game = StartAtHome();
    game.Tap("fastMenuBtn");
    game.Tap("fastMenuBtn");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("fastBenefitsBtn"));
    game.Tap("fastMenuBtn");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("fastBenefitsBtn"));
    game.Tap(Vec2{800, 1100});
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("fastBenefitsBtn"));
    EXPECT_TRUE(game.CanTap("giftStoreBtn"));
}

TEST_F(HomeTest, SettingsActAtOnceAndEscapeUnwindsThem) {
    Driver& game = StartAtHome();
    game.Tap("settingBtn");
    game.Tap("musicSlider");
    EXPECT_NEAR(PlayerPrefsManager::MusicVol(), 0.5f, 0.02f);
    game.Tap("languageBtn");
    game.Tap("German");
    EXPECT_EQ(game.TextOf("settingDialog/title"), "Einstellungen");
    EXPECT_TRUE(game.IsVisible("German/chosenFrame"));
    // Choosing Polish brings up a box with mainBtn instead of switching, so German stays.
    game.Tap("Polish");
    EXPECT_EQ(PlayerPrefsManager::Language(), "German");
    // Listed from the front to the back: the box, the language list and the settings. A Back takes
    // off one, and the next has to be tappable again before it gets its own.
    for (const char* id : {"mainBtn", "German", "musicSlider"}) {
        game.Wait(0.5f);
        EXPECT_TRUE(game.CanTap(id)) << id;
        game.Back();
    }
    game.Wait(0.5f);
    EXPECT_FALSE(Dialog::IsOpenDialog());
}

TEST_F(HomeTest, AnUpdateBonusIsOfferedUntilClaimedAndAgainForAnotherAccount) {
    Driver& game = StartAtHome();
    PullSourceManager::diamondUpdateVer = 30;
    // Each claim adds the 30 diamonds set above to a balance that starts at 50: 80, then 110.
    // Setting lastVer back to an older version is what brings the offer up again.
    for (const int balance : {80, 110}) {
        Wallet().lastVer = "0.9.0";
        ArriveAgain();
        EXPECT_EQ(game.TextOf("settingBtn"), "2");  // The news, and the welcome gift code.
        game.Tap("getRewardNoticeTextBtn");
        game.Wait(3);
        EXPECT_EQ(Wallet().Balance(diamond), balance);
        EXPECT_EQ(game.TextOf("settingBtn"), "1");

        game.Tap("settingBtn");
        game.Tap("newsBtn");
        EXPECT_TRUE(game.IsVisible("noticeTextContent"));
        EXPECT_FALSE(game.IsVisible("getRewardNoticeTextBtn"));
    }
}

TEST_F(HomeTest, AnAdRewardCostsTheDiamondsThatItsButtonShows) {
    Driver& game = StartAtHome();
    Object* offer = InstantiateXml(R"(<screen order="50"><ad-button id="offer"/></screen>)", nullptr);
    int rewards = 0;
    offer->Find<Button>("offer")->SetOnClick(this, [&] { AdManager::ShowRewardAd([&] { ++rewards; }); });
    Wallet().Balance(diamond) = 9;
    game.Tap("offer");
    // At a price of 5, the first tap leaves 9 - 5 = 4 and the second finds too little, so there is
    // one reward and the balance stays at 4.
    game.Tap("offer");
    EXPECT_EQ(game.TextOf("offer/adPriceText"), "5");
    EXPECT_EQ(Wallet().Balance(diamond), 4);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HomeTest, AWatchedAdPaysOnceAndOnlyInABuildNewerThanThePublishedOne) {
    Driver& game = StartAtHome();
    int rewards = 0;
    // The count runs on through both cases: 0 after a published version of 1.0.0, which the build
    // does not exceed, and 1 after 0.9.0, which it does.
    for (const auto& [published, expected] : {std::pair{"1.0.0", 0}, {"0.9.0", 1}}) {
        PullSourceManager::verGame = published;
        Wallet().isNoAds = false;
        AdManager::ShowRewardAd([&] { ++rewards; });
        EXPECT_EQ(game.IsVisible("adCard"), expected == 1);
        game.Wait(4);
        EXPECT_EQ(rewards, expected);
        EXPECT_FALSE(AdManager::isRewardedVideoRunning);
        EXPECT_FALSE(game.IsVisible("adCard"));
    }
    EXPECT_EQ(Wallet().Balance(diamond), 50);
}

}  // namespace
}  // namespace gw
