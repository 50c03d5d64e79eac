#include "playthrough/gambling.hpp"

#include <fmt/format.h>

#include "economy/boosts/item_store_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "events/slot_machine/slot_rules.hpp"
#include "missions/mission_data_manager.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"

namespace gw::bot {
namespace {

constexpr MissionTask slotWins{MissionKind::winSlotMachine};
constexpr int beginnersSpins = 4;
constexpr int spinsPerVisit = 4;
constexpr float reelSeconds = 3;
constexpr float payoutSeconds = 3;
/// Diamonds that the bot keeps, beyond its reserve, when a daily mission asks for spins paid in diamonds.
constexpr double dailySpinReserve = 1000;

const TechsData& Techs() {
    return *TechDataManager::Instance->data;
}

bool IsBeginner() {
    return Techs().numberSpinSlotMachine < beginnersSpins;
}

bool WantsSlotSpin() {
    const bool isOnStreak = IsBeginner() && Techs().numberSpinSlotMachine > 0;
    return (IsWanted(slotWins) || isOnStreak) && Owned(CurrencyType::diamond) >= SlotRules::diamondPrice;
}

/// Spins that the daily mission asks for and that free turns cannot pay for.
bool WantsDiamondSpin(const Hands& hands) {
    const DailyMissionName kind = MissionDataManager::Instance->dailyData->currentDailyMissionType;
    // The kinds that count the cards drawn lie together, from the gold boost to the diamonds.
    const bool countsCards = kind >= DailyMissionName::cardMultipleGold && kind <= DailyMissionName::cardDiamond;
    const bool needsDiamonds = kind == DailyMissionName::spinByDiamond || (countsCards && Techs().freeTurnsToSpin == 0);
    return needsDiamonds && DailyStillWanted(kind) > 0 &&
           hands.CanSpareDiamonds(TechDataManager::diamondSpin + dailySpinReserve);
}

/// Takes the card that the reels stop on.
void TakeTreasureCard(Hands& hands) {
    hands.driver.Wait(reelSeconds);
    hands.Tap("spinner0/treasureCard");
    hands.Tap("mainBtn");
    hands.DismissPopups();
}

/// Only the row that has won takes a tap.
void ClaimSlotPrize(Hands& hands) {
    for (int row = 0; row < SlotRules::rowCount; ++row) {
        const std::string id = fmt::format("prizeRow{}", row);
        if (!hands.driver.CanTap(id)) continue;
        hands.Tap(id);
        hands.Tap("claimBtn");
        hands.driver.Wait(payoutSeconds);
        return hands.DismissPopups();
    }
}

}  // namespace

void Research(Hands& hands) {
    // Until the first chapter is done there is no Tech Center to go to.
    if (Techs().freeTurnsToSpin == 0 || Missions().currentMainMissionChapter == 0) return;
    hands.Tap("researchTech");
    for (int spin = 0; spin < spinsPerVisit && Techs().freeTurnsToSpin > 0; ++spin) {
        hands.Tap("researchBtn");
        TakeTreasureCard(hands);
    }
}

void SpinForDailyMission(Hands& hands) {
    if (Missions().currentMainMissionChapter == 0 || !WantsDiamondSpin(hands)) return;
    hands.Tap("researchTech");
    for (int spin = 0; spin < spinsPerVisit && WantsDiamondSpin(hands); ++spin) {
        hands.Tap("spinByDiamondBtn");
        hands.Tap("mainBtn");
        TakeTreasureCard(hands);
    }
}

void RunBestCards(Hands& hands) {
    for (const CardTechType type : allCardTechTypes) {
        if (!TechManager::IsCardAvailable(type, LevelCard::VERYRARE)) continue;
        hands.Tap("researchTech");
        hands.Tap(fmt::format("storeTab{}", ItemStoreManager::TabOf(type)));
        hands.Tap("storedCard0");
        hands.Tap("mainBtn");
        hands.CloseAll();
    }
}

void PlaySlotMachine(Hands& hands, int luckyBet) {
    if (!WantsSlotSpin()) return;
    hands.Tap("slotMachine");
    for (int spin = 0; spin < spinsPerVisit && WantsSlotSpin(); ++spin) {
        hands.Tap(fmt::format("betBtn{}", IsBeginner() ? luckyBet : 0));
        hands.Tap("slotSpinBtn");
        hands.driver.Wait(reelSeconds);
        ClaimSlotPrize(hands);
    }
}

}  // namespace gw::bot
