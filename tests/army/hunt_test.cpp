/*
 * Plays the zombie hunt through its real scene, from the bet to the payout. The fixture enters the
 * scene with 500 diamonds, so a stake of a tenth is 50 and the balance afterwards shows whether it
 * was paid or lost exactly once. Some tests shoot through the rifle's drag control, others report
 * hits straight to the zombies to fix the score.
 */
#include "army/hunt/gun_hunt_zombie_control.hpp"
#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_competitor_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "army/hunt/zombie_hunt_world_space.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/save/local_data.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/world/collider.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

class HuntTest : public GameTest {
protected:
    HuntTest() {
        StartAtHome([](LocalData& record) { record.userAssetData->listCurrency = {1000, 500, 100, 100}; });
        driver->Tap("huntZombieBtn");
        driver->UntilScene("ZombieHunt");
    }

    static ZombieHuntSceneControl& Match() { return *ZombieHuntSceneControl::Instance; }
    static std::vector<HuntedZombieControl*> Living() { return ZombieHuntWorldSpace::Instance->Living(); }
    static std::int64_t Diamonds() { return UserAssetManager::Balance(CurrencyType::diamond).LongValue(); }

    void OpenBet() {
        driver->Tap("randomCompetitorBtn");
        driver->UntilVisible("betPanel");
    }

    /// For a tenth of everything, which the opponent accepts once it has made its own proposal.
    void StartHunt() {
        OpenBet();
        // The pause lets the opponent's own proposal come first; the bet is placed after it.
        driver->Wait(2.1f);
        driver->Tap("bet0/betBtn");
        driver->UntilVisible("aimBtn");
    }

    // The drag starts on the aim button and is as long as the spot's distance from the camera,
    // turned into screen units by dragPerUnit. The button must be back first, since it is hidden
    // during a reload.
    void ShootAt(Vec2 spot) {
        driver->UntilVisible("aimBtn");
        const Vec2 button = driver->TryFind("aimBtn")->ScreenPosition();
        const Vec2 offset = spot - Camera::Instance->GetObject()->WorldPosition();
        driver->Drag(button, button + offset * GunHuntZombieControl::dragPerUnit);
        driver->Wait(0.2f);
    }

    static void KillAll(bool isUser) {
        // Living() returns a vector by value, so the loop walks a copy that does not change as the
        // zombies die.
        for (HuntedZombieControl* zombie : Living()) zombie->OnHitHead(isUser);
    }
};

TEST_F(HuntTest, APlayerWhoAimsAtHeadsWinsTheStakeOnceAndLosesTheNextOnce) {
    StartHunt();
    while (Match().IsHunting()) {
        // The wait also ends with the match, so IsHunting() is asked again before front(), which
        // needs a living zombie.
        driver->Until([&] { return !Match().IsHunting() || driver->IsVisible("aimBtn"); }, "the rifle");
        if (Match().IsHunting()) ShootAt(Living().front()->head->GetObject()->WorldPosition());
    }
    EXPECT_GE(Match().userInfor.headshot, 10);
    EXPECT_TRUE(driver->IsVisible("victoryPanel"));
    driver->Tap("playAgainBtn");
    EXPECT_EQ(Diamonds(), 550);
    EXPECT_EQ(ZombieHuntWorldSpace::Instance->InPlay().size(), 20u);

    StartHunt();
    // The player does not shoot in this second match, so the opponent wins it. The stake is a
    // tenth of 550, which leaves 495.
    driver->UntilVisible("defeatPanel", 200);
    driver->Tap("endExitBtn");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Diamonds(), 495);
}

TEST_F(HuntTest, TheFifthShotEmptiesTheRifleForTwoSeconds) {
    StartHunt();
    // This spot lies outside the pen: 6 / 10 + 9 / 10.5 is about 1.46, and the pen ends at 1. All
    // five shots therefore miss.
    for (int shot = 0; shot < 5; ++shot) ShootAt({6, -9});
    EXPECT_EQ(Match().userInfor.point, 0);
    // ShootAt has already waited 0.2 seconds, so this looks about 1.8 seconds into the reload.
    driver->Wait(1.6f);
    EXPECT_TRUE(driver->IsVisible("reloading"));
    EXPECT_FALSE(driver->IsVisible("aimBtn"));
    driver->UntilVisible("aimBtn", 0.5f);
}

TEST_F(HuntTest, ATieWinsAndLeavingAtOnceStillPays) {
    StartHunt();
    // Two body hits each on twenty zombies, in turns, give both sides ten zombies. At 30 points a
    // zombie that is 300 each.
    for (int i = 0; i < 20; ++i) {
        HuntedZombieControl* zombie = Living().front();
        zombie->OnHitBody(i % 2 == 0);
        zombie->OnHitBody(i % 2 == 0);
    }
    EXPECT_EQ(Match().userInfor.point, 300);
    driver->Away(1);
    driver->Tap("endExitBtn");
    driver->UntilScene("MainMenu");
    EXPECT_EQ(Diamonds(), 550);
}

TEST_F(HuntTest, MoreThanTenSecondsAwayLoseTheMatchForGood) {
    StartHunt();
    driver->Away(9);
    driver->Wait(0.2f);
    EXPECT_TRUE(Match().IsHunting());
    driver->Away(12);
    driver->UntilVisible("defeatPanel");
    // Kills credited to the player after the defeat must neither turn the result nor move the 450
    // diamonds left.
    KillAll(true);
    driver->Away(12);
    driver->Wait(3);
    EXPECT_TRUE(driver->IsVisible("defeatPanel"));
    EXPECT_EQ(Diamonds(), 450);
}

TEST_F(HuntTest, AWithdrawnProposalIsNotAnsweredAndTheHighestIsAlwaysAccepted) {
    OpenBet();
    const int highest = ZombieHuntCompetitorControl::Instance->rewardMax;
    const std::string button = fmt::format("bet{}/betBtn", highest);
    EXPECT_EQ(driver->IsVisible("bet3/notEnough"), highest < 3);
    // The second tap takes the proposal back. Three seconds after the first tap the exit button is
    // still there, so no answer came; only the third tap leads to the count down.
    driver->Tap(button);
    driver->Wait(1.5f);
    driver->Tap(button);
    driver->Wait(1.5f);
    EXPECT_TRUE(driver->IsVisible("betExitBtn"));
    driver->Tap(button);
    driver->UntilVisible("countDownText", 4.1f);
    EXPECT_EQ(Match().rewardOrder, highest);
}

TEST_F(HuntTest, AnAcceptedProposalSaysTheStakeIsAgreedUntilTheCountDown) {
    OpenBet();
    const int highest = ZombieHuntCompetitorControl::Instance->rewardMax;
    const std::string option = fmt::format("bet{}", highest);
    driver->Tap(option + "/betBtn");
    EXPECT_EQ(driver->TextOf(option + "/description"), "Waiting for your opponent");
    driver->UntilGone("betExitBtn", 2.5f);
    driver->Wait(1.5f);
    EXPECT_EQ(driver->TextOf(option + "/betBtn"), "Deal!");
    EXPECT_EQ(driver->TextOf(option + "/description"), "Stake agreed");
    driver->UntilVisible("countDownText", 1);
}

TEST_F(HuntTest, ZombiesWanderButNeverLeaveThePen) {
    driver->Wait(300);
    for (const HuntedZombieControl* zombie : Living()) {
        const Vec2 place = glm::abs(zombie->GetObject()->Position());
        // The pen is a rhombus reaching 10 units sideways and 10.5 up and down: (5, 5) gives 0.98
        // and is inside, (6, 5) gives 1.08 and is outside.
        EXPECT_LT(place.x / 10 + place.y / 10.5f, 1);
    }
}

}  // namespace
}  // namespace gw
