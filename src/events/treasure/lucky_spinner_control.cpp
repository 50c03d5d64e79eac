/*
 * Rolls a reel of cards to a reward and then lets the player pick it. RunMachine settles the
 * reward before anything moves, the reel's end leads to Offer, and a click on the card raises
 * OnPick. The running flag stays set while the card waits to be picked, until ResetMachine clears
 * it.
 */
#include "events/treasure/lucky_spinner_control.hpp"

#include "core/media/load_source.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/card_view.hpp"
#include "events/reels/reel.hpp"
#include "events/treasure/treasure_rules.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/world/particle_system.hpp"

namespace gw {
namespace {

/// The cards that roll past before the reward.
constexpr int numberCardRandom = 15;

}  // namespace

void LuckySpinnerControl::OnCreate() {
    reel = Find<Reel>("displayScreen");
    listParticles = Find("listParticles");
    reel->Clear();
}

void LuckySpinnerControl::RunMachine(bool isSpinFree) {
    isRunning = true;
    const RewardCard reward = TreasureRules::RandomCard(
        TreasureRules::RewardRates(isSpinFree, BuildingManager::increaseResearchRateTechCenter));
    // The reward is captured by value, as cells are dressed after the draw. Its daily mission
    // counts when the last cell is dressed, whether or not the card is picked later.
    const auto dress = [reward](Object* cell, bool isLast) {
        auto* view = cell->Get<CardView>();
        view->RemoveInteractCard();
        view->SetupCard(isLast ? reward : TreasureRules::RandomCard(TreasureRules::fillerRates));
        if (isLast) MissionDataManager::ChangeDailyMissionValue(TreasureRules::MissionOf(reward), 1);
    };
    // Fifteen passing cards and the reward make 16 cells.
    reel->Roll(numberCardRandom + 1, dress, [this, reward] { Offer(reward); });
}

// Common cards get no particles; other levels play them in the level's colour.
void LuckySpinnerControl::Offer(const RewardCard& card) {
    reel->ShownCell()->Get<CardView>()->AddInteractCard([this, card] { OnPick.Raise(card); });
    if (card.Level() != LevelCard::COMMON) {
        for (ParticleSystem* particles : listParticles->GetAll<ParticleSystem>()) {
            particles->SetColor(LoadSource::CardLevelColor(card.Level()));
            particles->Play();
        }
    }
    OnStop.Raise();
}

void LuckySpinnerControl::ResetMachine() {
    isRunning = false;
    reel->Clear();
    ParticleSystem::StopAll(listParticles);
}

}  // namespace gw
