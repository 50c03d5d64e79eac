/*
 * Plays battles through the driver: the guide, victory and defeat, merging, the tank team,
 * power-ups, the defence gun and a boss. A test starts at home with a prepared record, enters the
 * battlefield, then taps buttons or acts on the managers directly and reads their state. The
 * helpers use the driver, so StartAtHome must come first. The last two tests seed the random
 * numbers as soon as the battlefield has loaded and compare snapshots of whole battles.
 */
#include <algorithm>

#include <fmt/format.h>

#include "army/barrack/get_army_panel.hpp"
#include "army/battle/battle_field_control.hpp"
#include "army/battle/wall_battle_field_control.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/bullet_control.hpp"
#include "army/units/gun_defense_control.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

/// A player who has seen every guide.
void Veteran(LocalData& record) {
    record.battleData->listUpgradedSolidersLevel.fill(0);
    record.tutorialData->isBonusSoldier = true;
}

class Battle : public GameTest {
protected:
    static BattleDataManager& Army() { return *BattleDataManager::Instance; }
    static ZombieBattleFieldManager& Zombies() { return *ZombieBattleFieldManager::Instance; }
    static int Balance(CurrencyType type) { return UserAssetManager::Balance(type).IntValue(); }

    void Fight(int level, int difficulty = 0) {
        Army().UpdateRoundDetailOnChoiceZombie(level);
        Army().levelOfDifficult = difficulty;
        Army().StartBattle();
        UntilStarted();
    }

    // The running flag is static, so it is asked for only once loading is over. Some tests take
    // the first zombie straight after this, so one must be out by the end of the extra second.
    void UntilStarted() {
        driver->Until([] { return !LoadSceneManager::IsLoading(); }, "the battlefield");
        driver->Until([] { return BattleFieldControl::isGameRunning; }, "the start");
        driver->Wait(1);
    }

    // Taps the first soldier of that type; with none on the field, `at` fails here instead of
    // letting the test go on.
    void TapSoldier(int id) { driver->Tap(SoldierBattleFieldManager::Instance->SolidersOf(id).at(0)->Find("body")); }

    // Waits until the panel has gone, so that the test's next tap is not caught by it.
    void DismissReveal() {
        driver->Until(GetArmyPanel::IsShown, "the reveal");
        driver->Wait(2);
        driver->Tap("bgGetArmy");
        driver->UntilGone("bgGetArmy");
    }

    void BuyPowerUp(std::string_view button) {
        driver->Tap(button);
        driver->Tap("secondBtn");
        driver->UntilGone("secondBtn");
    }

    // The wall's hit points, then the id, hit points and position of each zombie in list order.
    // Positions are printed with as many digits as tell two floats apart, so equal texts mean
    // equal positions and not merely close ones.
    static std::string Snapshot() {
        std::string text = std::to_string(WallBattleFieldControl::Instance->Health().currentHp);
        for (const auto& zombie : Zombies().listZombies) {
            text += fmt::format(" {}:{}@{},{}", zombie->Data().id, zombie->Hp(), zombie->Position().x,
                                zombie->Position().y);
        }
        return text;
    }
};

TEST_F(Battle, ANewPlayerFollowsTheGuideWinsAndGoesOn) {
    Driver& game = StartAtHome();
    Fight(0);
    // The guide asks for two soldiers one after the other, and its panel must have come up again
    // before the second tap.
    for (int tap = 0; tap < 2; ++tap) {
        game.UntilVisible("focusPanel");
        game.Tap("spawnSoldierBtn");
        game.Wait(1.5f);
    }
    EXPECT_FALSE(game.IsVisible("focusPanel"));
    game.UntilVisible("blackGuidePanel");
    // One that becomes ready just after the merge must not bring the darkening back.
    for (int tap = 0; tap < 2; ++tap) game.Tap("spawnSoldierBtn");
    TapSoldier(0);
    DismissReveal();
    EXPECT_FALSE(game.IsVisible("blackGuidePanel"));
    EXPECT_TRUE(Army().IsSoliderUnlocked(1));
    for (int tap = 0; tap < 6; ++tap) game.Tap("spawnSoldierBtn");

    game.UntilVisible("victoryNextBtn", 90);
    game.Wait(4);
    // A new player starts with 100 potions, and this victory adds 39.
    EXPECT_EQ(Balance(CurrencyType::potion), 100 + 13 * 3);
    EXPECT_EQ(UserAssetManager::Instance->data->currentExp, Number(100));

    // A copy, taken before the next battle starts, against which the soldiers on the new field are
    // counted.
    const auto army = Army().data->listOrderSolidersInBattle;
    game.Tap("victoryNextBtn");
    UntilStarted();
    EXPECT_EQ(Army().zombieLevel, 1);
    EXPECT_EQ(Balance(CurrencyType::energy), 90);
    EXPECT_EQ(std::ssize(SoldierBattleFieldManager::Instance->SolidersOf(0)), std::ranges::count(army, 0));
}

TEST_F(Battle, ADefeatPaysNothingUsesIronAndCanBeTriedAgain) {
    Driver& game = StartAtHome(Veteran);
    ResourcesDataManager::Instance->data->barriers[0]->currentValue = 40;
    Fight(0, 1);
    // No soldier is sent out here, so the wall falls by itself within the time allowed.
    game.UntilVisible("defeatTryAgainBtn", 90);
    EXPECT_EQ(ResourcesDataManager::TotalIron(), 0);
    game.Tap("defeatTryAgainBtn");
    UntilStarted();
    EXPECT_EQ(Army().zombieLevel, 0);
    EXPECT_EQ(Balance(CurrencyType::energy), 80);
    // Still the 100 potions of the start: a lost battle adds none.
    EXPECT_EQ(Balance(CurrencyType::potion), 100);
}

TEST_F(Battle, LeavingAtOnceLosesNeitherTheVictoryNorPaidSoldiers) {
    Driver& game = StartAtHome([](LocalData& record) {
        Veteran(record);
        record.battleData->currentBonusSoldier = 3;
    });
    Fight(0, 1);
    game.Tap("bonusSoldierBtn");
    BattleFieldControl::EndGame(true);
    // Follows the end of the battle with no frame between them, so the reward has no time to be
    // shown or to fly. It must reach the wallet all the same, and so must the soldiers' count.
    LoadSceneManager::LoadScene(SceneName::MainMenu, LoadBackground::Second, false);
    game.UntilScene("MainMenu");
    game.Wait(4);
    // At difficulty 1 the first level pays three times its 39 potions, which is 117.
    EXPECT_EQ(Balance(CurrencyType::potion), 100 + 3 * 13 * 3);
    EXPECT_EQ(Army().data->currentBonusSoldier, 1);
    EXPECT_EQ(Army().data->currentStackSoldier, 14);
}

TEST_F(Battle, RunsAtDoubleSpeedAndStandsStillUnderADialog) {
    Driver& game = StartAtHome(Veteran);
    Fight(0);
    const auto walkedInASecond = [&] {
        // Kept by value, since the zombie walks on during the wait.
        const Vec2 before = Zombies().listZombies.at(0)->Position();
        game.Wait(1);
        return glm::distance(before, Zombies().listZombies.at(0)->Position());
    };
    EXPECT_NEAR(walkedInASecond(), 14.0f / 15, 0.01f);
    // The speed is doubled before the pause, so closing the dialog has to bring back the double
    // speed and not the plain one. The distance must then be 28/15 instead of 14/15.
    game.Tap("speedUpGameplayBtn");
    game.Tap("pauseBtn");
    EXPECT_EQ(walkedInASecond(), 0);
    game.Back();
    game.Wait(0.5f);
    EXPECT_NEAR(walkedInASecond(), 28.0f / 15, 0.01f);
}

TEST_F(Battle, TwoTopSoldiersMergeIntoATankThatJoinsTheTeam) {
    Driver& game = StartAtHome([](LocalData& record) {
        Veteran(record);
        // The first two places hold soldiers of the top type, which have no higher soldier to
        // merge into and make a tank instead.
        record.battleData->listOrderSolidersInBattle[0] = record.battleData->listOrderSolidersInBattle[1] = 8;
    });
    Fight(0);
    TapSoldier(8);
    DismissReveal();
    EXPECT_TRUE(game.IsVisible("tankSlot0/tank"));
    EXPECT_EQ(Army().data->listOrderHeavyTanksInBattle, std::vector{0});
    // Both soldiers are used up by the merge, which leaves all 12 places empty.
    EXPECT_EQ(std::ranges::count(Army().data->listOrderSolidersInBattle, BattleData::emptyPlace), 12);
}

TEST_F(Battle, TheTeamChosenInTheBarrackFightsAndStrengthensTheWall) {
    Driver& game = StartAtHome([](LocalData& record) {
        Veteran(record);
        for (const int id : {1, 4, 6}) {
            const HeavyTankData tank{.id = id, .level = id, .tier = 3};
            record.battleData->listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(tank));
        }
        // The team holds positions in the list of tanks, not ids: 1 stands for the tank with id 4.
        record.battleData->listOrderHeavyTanksInBattle = {1};
    });
    // The roster lists the highest level first.
    for (const char* id : {"powerTeamBg", "changeTeamBtn", "tank0", "tank1", "tank2", "changeTeamBtn"}) game.Tap(id);
    Fight(0);
    // By level the roster shows the tanks with ids 6, 4 and 1. The taps add 6, take out 4, which
    // was in the team, and add 1, so 6 and 1 fight in that order and the third slot stays empty.
    EXPECT_EQ(game.TryFind("tankSlot0/tank")->Get<HeavyTankBattleFieldControl>()->Id(), 6);
    EXPECT_EQ(game.TryFind("tankSlot1/tank")->Get<HeavyTankBattleFieldControl>()->Id(), 1);
    EXPECT_FALSE(game.IsVisible("tankSlot2/tank"));
    const int teamHp = HeavyTanksStats::FullStats(6, 3, 6).hp + HeavyTanksStats::FullStats(1, 3, 1).hp;
    // The wall's own hit points are raised by the full hit points of both tanks.
    EXPECT_EQ(WallBattleFieldControl::Instance->Health().hp, static_cast<int>(Army().GetHpWall()) + teamHp);
}

TEST_F(Battle, TheFrontRowOpensFireOnZombiesThatAreInSight) {
    constexpr float topBarHeight = 2;
    Driver& game = StartAtHome([](LocalData& record) {
        Veteran(record);
        record.battleData->listOrderSolidersInBattle = {0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};
    });
    Fight(0);
    const Vec2 centre = Camera::Instance->GetObject()->WorldPosition();
    // Half the view's width and half its height, less the bar at the top. With a camera size of 10
    // that is 5.625 across and 8 up.
    const Vec2 reach{Camera::Instance->size * 9 / 16, Camera::Instance->size - topBarHeight};
    int sightings = 0;
    for (int step = 0; step < 200; ++step) {
        game.Wait(0.1f);
        for (const auto& zombie : Zombies().listZombies) {
            // A zombie at full hit points has not been hit yet and proves nothing. One that has
            // lost some must already be inside the view.
            if (zombie->Hp() == zombie->Stats().hp) continue;
            ++sightings;
            ASSERT_LT(zombie->Chest().x - centre.x, reach.x);
            ASSERT_LT(zombie->Chest().y - centre.y, reach.y);
        }
    }
    // Without this the test would also pass if no shot ever struck.
    EXPECT_GT(sightings, 0);
}

TEST_F(Battle, AutoPlayBuildsTheArmyAndTheGunClosesWhenEmptyOrAtTheEnd) {
    Driver& game = StartAtHome(Veteran);
    Fight(0);
    BuyPowerUp("autoPlayBtn");
    int emptied = 0;
    const Tracked listener;
    GunDefenseControl::OnRunOutOfBullet.Subscribe(&listener, [&] { ++emptied; });
    game.Tap("defenseBtn");
    game.Until([] { return GunDefenseControl::Instance->TotalBullet() == 0; }, "the last bullet");
    EXPECT_TRUE(game.IsVisible("slotSoldierView")) << "the bottom bar comes back with the last shot";
    // The gun's panel may stay for a moment after the last bullet, but for no longer than this.
    game.UntilGone("defensePanel", 2.05f);
    EXPECT_EQ(emptied, 1);
    // Nobody merges by hand here, so a soldier of type 3 or higher must come from the auto play.
    EXPECT_GE(std::ranges::max(Army().data->listOrderSolidersInBattle), 3);

    // The second battle ends while the gun is still firing. Bullets left at the end show that the
    // panel closed because of the battle's end and not because the gun ran empty.
    Fight(0);
    BuyPowerUp("autoPlayBtn");
    game.Tap("defenseBtn");
    game.Wait(5);
    BattleFieldControl::EndGame(false);
    game.UntilGone("defensePanel", 3);
    EXPECT_GT(GunDefenseControl::Instance->TotalBullet(), 0);
}

TEST_F(Battle, ASpeedUpRefillsTheStackTwiceAsFast) {
    Driver& game = StartAtHome(Veteran);
    Fight(0);
    BuyPowerUp("speedUpBtn");
    Army().data->currentStackSoldier = 0;
    // Four soldiers in 8 seconds is one every 2 seconds; the extra tenth lets the fourth one
    // arrive. At the usual pace there would be two.
    game.Wait(8.1f);
    EXPECT_EQ(Army().data->currentStackSoldier, 4);
}

TEST_F(Battle, ABulletMissesTheSuccessorOfItsTargetAndABlastStrikesEachZombieOnce) {
    Driver& game = StartAtHome(Veteran);
    Fight(0);
    ZombieBattleFieldControl* zombie = Zombies().listZombies.at(0);
    // Taken while the first zombie lives. Its object is then used again for the next one, as the
    // assertion below makes sure, and the old target must not count as the newcomer.
    const ZombieTarget target = zombie->AsTarget();
    zombie->BeAttacked(1000);
    game.Until([zombie] { return !zombie->IsActive(); }, "the corpse to go");
    ASSERT_EQ(Zombies().SpawnZombie({}), zombie);
    ZombieBattleFieldControl* neighbour = Zombies().SpawnZombie({});
    // Near enough for the blast to strike both.
    neighbour->GetObject()->SetPosition(zombie->Position() + Vec2{1, 0});

    const Vec2 at = zombie->Position();
    ArmiesBattleFieldManager::Instance->AttackZombie({.damage = 7, .from = at, .to = at, .target = target});
    ArmiesBattleFieldManager::Instance->AttackZombie(
        {.weapon = Weapon::OfDefenseGun(), .damage = 50, .from = at, .to = at, .ground = at});
    game.Wait(2);
    // Only the blast may have cost hit points. Had the old bullet hit, or the blast struck twice,
    // less than 250 would be left.
    EXPECT_EQ(zombie->Hp(), 250);
    EXPECT_EQ(neighbour->Hp(), 250);
}

TEST_F(Battle, AnEmptyWaveIsSkippedAndARangedBossStopsWithinReach) {
    Driver& game = StartAtHome([](LocalData& record) {
        Veteran(record);
        record.battleData->listOrderSolidersInBattle[0] = 0;
    });
    Fight(0);
    // Stops the round under way first, or its later waves would mix with the one set up below.
    Zombies().StopAllTasks();
    // Goes over a copy, because killing a zombie can change the list during the loop.
    for (const auto& zombie : std::vector(Zombies().listZombies)) zombie->BeAttacked(1000);
    // The one wave has a duration but no zombies, so the boss must come without waiting for
    // anybody to be killed.
    Zombies().StartRound({.bossData = {3, 0, ZombieSize::boss}, .listTurnData = {{.duringTime = 5}}});
    game.Wait(20);
    ASSERT_EQ(Zombies().listZombies.size(), 1u);
    const ZombieBattleFieldControl& boss = *Zombies().listZombies[0];
    const WallHealth& wall = WallBattleFieldControl::Instance->Health();
    // The boss has to be near enough for the soldier to hurt it and for it to hurt the wall.
    EXPECT_LT(boss.Hp(), boss.Stats().hp);
    EXPECT_LT(wall.currentHp, wall.hp);
}

TEST_F(Battle, TheSameSeedGivesTheSameBattle) {
    Driver& game = StartAtHome(Veteran);
    const auto play = [&](int seed) {
        // From a battle that has not begun, so that nothing else draws on the seed.
        Army().data->listOrderSolidersInBattle = {0, 1, 2, 4, -1, -1, -1, -1, -1, -1, -1, -1};
        Army().UpdateRoundDetailOnChoiceZombie(20);
        LoadSceneManager::LoadScene(SceneName::BattleField);
        game.Until([] { return !LoadSceneManager::IsLoading(); }, "the battlefield");
        // Seeds right after loading, before the battle starts, so that everything drawn from then
        // on follows the seed.
        Random::Seed(seed);
        std::vector<std::string> history;
        for (int second = 0; second < 30; ++second) {
            game.Wait(1);
            history.push_back(Snapshot());
        }
        return history;
    };
    // Seed 7 is played twice with another battle in between, so anything carried over from an
    // earlier battle would show as a difference. Seed 8 must differ, or the snapshots would not
    // depend on the seed at all.
    const auto first = play(7);
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

TEST_F(Battle, APauseLeavesTheBattleToPlayOnAsIfThereHadBeenNone) {
    Driver& game = StartAtHome(Veteran);
    constexpr std::size_t pausedAt = 15 * Time::framesPerSecond;
    // The state at the end of each frame in which game time ran, from a fixed seed, paused or not at a busy moment.
    const auto play = [&](bool pause) {
        Army().data->listOrderSolidersInBattle = {0, 1, 2, 4, -1, -1, -1, -1, -1, -1, -1, -1};
        Army().UpdateRoundDetailOnChoiceZombie(20);
        LoadSceneManager::LoadScene(SceneName::BattleField);
        game.Until([] { return !LoadSceneManager::IsLoading(); }, "the battlefield");
        Random::Seed(7);
        std::vector<std::string> history;
        // A frame counts if game time runs as its updates begin, that is after its input.
        bool runs = false;
        Engine::OnFrameBegin.Subscribe(SceneTree::Scene(), [&runs] { runs = Time::scale > 0; });
        // Takes at most one snapshot for each call, so what it is given should advance a single
        // frame; more would leave gaps in the history.
        const auto step = [&](const std::function<void()>& frame) {
            frame();
            if (runs) history.push_back(Snapshot());
        };
        while (history.size() < 25 * Time::framesPerSecond) {
            // Both runs get here after the same number of counted frames. Only one opens the
            // dialog, but both seed again, so that their draws agree from here on.
            if (history.size() == pausedAt) {
                if (pause) {
                    step([&] { game.Tap("pauseBtn"); });
                    // Holds the pause for a second. If game time ran on under the dialog, these
                    // frames would be recorded and the histories would part.
                    for (int held = 0; held < Time::framesPerSecond; ++held) step([&] { game.RunFrames(); });
                    step([&] { game.Back(); });
                    while (Time::scale == 0) step([&] { game.RunFrames(); });
                }
                // The dialog's own effects draw on the seed.
                Random::Seed(8);
            }
            step([&] { game.RunFrames(); });
        }
        return history;
    };
    const auto unpaused = play(false);
    const auto paused = play(true);
    ASSERT_EQ(paused.size(), unpaused.size());
    for (std::size_t frame = 0; frame < paused.size(); ++frame) {
        // Stops at the first frame that differs, which is where the pause began to matter; later
        // frames would differ merely as a result.
        ASSERT_EQ(paused[frame], unpaused[frame]) << "in frame " << frame << " of game time";
    }
}

}  // namespace
}  // namespace gw
