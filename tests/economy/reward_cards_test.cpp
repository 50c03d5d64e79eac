/*
 * Follows reward cards from being shown to being stored, both through the full-screen reveal and
 * through the strip of the reward dialog. The player starts with empty balances, so each balance
 * afterwards equals what the cards paid. The reveal shows its queue card by card and pays as they
 * are taken away; an interruption settles what is still waiting. The strip keeps currencies in
 * view, puts other cards into a chest and pays on a claim.
 */
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/save/local_data.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/cards/reward_view_dialog.hpp"
#include "platform/engine/canvas/image.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using enum CurrencyType;
using enum LevelCard;

const TechCard boost{{VERYRARE, 8}, 300, CardTechType::multipleGold};
// The fraction is dropped when spins are granted: 2.7 adds 2 to the 10 a new player holds. The 12
// checked below shows that a gift may go over the ten that waiting can refill.
const NormalCard spins{{RARE, 2.7f}, CardNormalType::freeSpinTurn};

CurrencyCard Card(CurrencyType type, float coeff) {
    return {{COMMON, coeff}, type};
}

int Balance(CurrencyType type) {
    return UserAssetManager::Balance(type).IntValue();
}

const TechsData& StoredTechs() {
    return *TechDataManager::Instance->data;
}

class RewardCardsTest : public GameTest {
protected:
    Driver& StartPenniless() {
        return StartAtHome([](LocalData& record) { record.userAssetData->listCurrency = {}; });
    }

    void TapCardAway() {
        // The hint marks the moment from which a tap counts, so waiting for it keeps the tap from
        // being swallowed by the flip.
        driver->UntilVisible("tapHint");
        driver->Tap("bgGetCard");
    }
};

TEST_F(RewardCardsTest, TheRevealGrantsEachCardAsItIsTappedAway) {
    Driver& game = StartPenniless();
    int timesDone = 0;
    GetCardPanel::ShowAndGetCard({boost, Card(diamond, 5), spins}, [&] { ++timesDone; });
    game.Tap(Vec2{600, 400});
    EXPECT_TRUE(StoredTechs().listCardBuffStore.empty()) << "a tap during the flip counts for nothing";

    TapCardAway();
    ASSERT_EQ(StoredTechs().listCardBuffStore.size(), 1u);
    game.UntilVisible("tapHint");
    EXPECT_EQ(game.TextOf("descriptionItem"), "Diamonds +5");
    // Back works like a tap and takes the diamond card away. The spins are still to come, so the
    // callback has not run yet.
    game.Back();
    EXPECT_EQ(timesDone, 0);
    TapCardAway();
    game.Wait(4);

    EXPECT_FALSE(game.IsVisible("bgGetCard"));
    // The callback comes once, after the last card, and not once per card.
    EXPECT_EQ(timesDone, 1);
    EXPECT_EQ(Balance(diamond), 5);
    EXPECT_EQ(StoredTechs().freeTurnsToSpin, 12);
}

TEST_F(RewardCardsTest, TheRaysTurnOnlyWhileTheRevealIsShownAndWheneverItShowsAgain) {
    Driver& game = StartPenniless();
    // The second round matters because the panel is used again: an animation stopped on hiding has
    // to be started anew on showing.
    for (int shown = 1; shown <= 2; ++shown) {
        GetCardPanel::ShowAndGetCard({Card(diamond, 5)});
        Object* rays = game.TryFind("bgGetCard/rays");
        ASSERT_NE(rays, nullptr);
        float before = rays->Rotation();
        game.Wait(1);
        EXPECT_NE(rays->Rotation(), before) << "shown " << shown;
        TapCardAway();
        game.Wait(3);
        ASSERT_FALSE(game.IsVisible("bgGetCard"));
        // Read again after the panel is gone, so that turning during the closing animation does
        // not count.
        before = rays->Rotation();
        game.Wait(1);
        EXPECT_EQ(rays->Rotation(), before) << "hidden after showing " << shown;
    }
}

TEST_F(RewardCardsTest, EveryCurrencyHasACardOfItsOwn) {
    Driver& game = StartPenniless();
    // Going through the enumeration by index makes a newly added currency fail here until it has
    // both pictures.
    for (int index = 0; index < currencyTypeCount; ++index) {
        const auto type = static_cast<CurrencyType>(index);
        EXPECT_NO_THROW(LoadSource::LargeIconCurrency(type)) << NameOf(type);
        EXPECT_NO_THROW(LoadSource::SmallIconCurrency(type)) << NameOf(type);
    }
    GetCardPanel::ShowAndGetCard({Card(energy, 20)});
    game.UntilVisible("tapHint");
    EXPECT_EQ(game.TryFind("cardObj/image")->Get<Image>()->GetPicture(), LoadSource::LargeIconCurrency(energy));
    game.Tap("bgGetCard");
    game.Wait(3);
    EXPECT_GE(Balance(energy), 20);
}

TEST_F(RewardCardsTest, QueuedCardsArePaidExactlyOnceHoweverTheRevealIsInterrupted) {
    Driver& game = StartPenniless();
    GetCardPanel::ShowAndGetCard({Card(diamond, 5), Card(potion, 7)});
    // Leaving the game pays the whole queue at once, though no card was tapped. The reveal is
    // still up on return, and tapping it away must not pay a second time.
    game.Away(2);
    EXPECT_EQ(Balance(potion), 7);
    TapCardAway();

    GetCardPanel::ShowAndGetCard({Card(diamond, 30), boost});
    // Changing the scene destroys the reveal in the middle of its queue. The diamonds come to 5 +
    // 30, the potions stay at 7 and the boost is stored once.
    LoadSceneManager::LoadScene(SceneName::MainMenu);
    game.Wait(6);
    EXPECT_FALSE(game.IsVisible("bgGetCard"));
    EXPECT_EQ(Balance(diamond), 35);
    EXPECT_EQ(Balance(potion), 7);
    EXPECT_EQ(StoredTechs().listCardBuffStore.size(), 1u);
}

TEST_F(RewardCardsTest, TheStripMultipliesAllButTheChestAndTheExceptions) {
    Driver& game = StartPenniless();
    const RewardCards cards{Card(diamond, 5), Card(diamond, 3), Card(potion, 7), Card(energy, 9), boost, spins};
    Dialog::OpenRewardViewDialog(cards, RewardViewDialog::RewardTexts());
    RewardsView& strip = *RewardViewDialog::Instance->rewardsView;
    strip.MultipleRewardValue(1.5f, {RewardElement::diamond});
    game.RunFrames();
    // The diamonds are excepted and stay at 3, the later of the two cards; the potions become 7 x
    // 1.5 = 10.5, shown as 10; x2 is the chest with the boost and the spins. Energy has no place
    // in the strip.
    EXPECT_EQ(game.TextOf("rewardsView"), "3 10 x2");

    game.Tap("treasureBtn");
    game.Tap("packageView/card0");
    EXPECT_THAT(game.TextOf("dialogs"), testing::HasSubstr("x8 gold for 05:00"));

    // The claim starts from the original amounts and not from the ones on display, so the potions
    // pay 7 x 3 = 21 rather than 30. The chest is paid unmultiplied: still 2 spins and one boost.
    strip.ClaimAllReward(3, {RewardElement::diamond});
    game.Wait(4);
    EXPECT_EQ(Balance(diamond), 3);
    EXPECT_EQ(Balance(potion), 21);
    EXPECT_EQ(Balance(energy), 0);
    EXPECT_EQ(StoredTechs().freeTurnsToSpin, 12);
    EXPECT_EQ(StoredTechs().listCardBuffStore.size(), 1u);
}

}  // namespace
}  // namespace gw
