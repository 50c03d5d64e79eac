/*
 * Shows one unit card at a time and pays the rewards that came with it. ShowArmy settles the card
 * on show before it puts up the next, and a dismissal settles through the same OffShowCard.
 * Leaving the scene or resetting the local game only hides the card, without claiming from the
 * view.
 */
#include "army/barrack/get_army_panel.hpp"

#include "army/barrack/heavy_tank_upgrade_view.hpp"
#include "army/barrack/unit_look.hpp"
#include "core/app/game_controller.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/scenes/scene_name.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_reveal.hpp"
#include "economy/cards/rewards_view.hpp"

namespace gw {
namespace {

/// In a battle no dialog may hide behind the card, since it stops the fight. Elsewhere dialogs wait their turn there.
constexpr int underDialogs = 55;
constexpr int overDialogs = 150;

}  // namespace

void GetArmyPanel::OnCreate() {
    bgGetCard = Find<CardReveal>("bgGetArmy");
    captions = Find("captions");
    rewardsView = Find<RewardsView>("rewardsView");
    bgGetCard->OnDismiss.Subscribe(this, &GetArmyPanel::OffShowCard);
    LoadSceneManager::BeforeExitScene.Subscribe(this, &GetArmyPanel::Hide);
    GameController::OnResetLocalGame.Subscribe(this, &GetArmyPanel::Hide);
}

void GetArmyPanel::ShowArmy(const ShowedCardData& card) {
    // Must run first: ShowSingleCard overwrites both owedBonus and the contents of rewardsView,
    // from which the old card is paid.
    Instance->OffShowCard();
    Instance->ShowSingleCard(card);
}

bool GetArmyPanel::IsShown() {
    return Instance->bgGetCard->IsShown();
}

void GetArmyPanel::ShowSingleCard(const ShowedCardData& card) {
    GetObject()->SetOrder(ActiveScene() == SceneName::BattleField ? underDialogs : overDialogs);
    owedBonus = OweCards(card.listReward);
    captions->SetActive(true);
    Find("newTroopObj")->SetActive(card.isNewTroop);
    Find("tierUpObj")->SetActive(!card.isNewTroop);
    Find("bonusObj")->SetActive(!card.listReward.empty());
    rewardsView->SetupRewards(card.listReward, true);

    auto* cardView = Find<HeavyTankUpgradeView>("cardView");
    if (card.isTank) {
        cardView->SetupShowHeavyTank(card.id, card.tier, card.level);
    } else {
        cardView->SetupSoldier(card.id);
    }
    // Rarity is looked up for tanks only, so a soldier is revealed with the default LevelCard.
    bgGetCard->Show(card.isTank ? TankRarity(card.id) : LevelCard{});
}

void GetArmyPanel::OffShowCard() {
    // With nothing owed, as when no card was up, nothing is claimed.
    if (owedBonus.Take()) rewardsView->ClaimAllReward();
    Hide();
}

void GetArmyPanel::Hide() {
    bgGetCard->Hide();
    captions->SetActive(false);
}

}  // namespace gw
