#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/cards/reward_card.hpp"

namespace gw {

/// The gift store's packages that are paid for by an ad.
constexpr int videoPackageCount = 2;

/// A won boost card that waits to be used.
struct TechCardStore {
    bool isSeen = false;
    TechCard techData;

    static void Fields(auto& field) {
        field("isSeen", &TechCardStore::isSeen);
        field("techData", &TechCardStore::techData);
    }
};

/// The saved boost cards, free spins and ad-package cooldowns. A fresh one is a new player's.
struct TechsData {
    static constexpr int resetTimeSpinMachine = 900;    ///< Seconds per free spin.
    static constexpr int freeTurnsSpinMax = 10;         ///< Spins come back only below this count.
    static constexpr int freeReachableTurnsSpin = 200;  ///< The most that cards can raise the count to.

    std::vector<std::shared_ptr<TechCardStore>> listCardBuffStore;  ///< In the order won.
    std::vector<std::shared_ptr<TechCard>> listCurrentTech;         ///< The running cards.
    int cooldownSpinMachineTime = resetTimeSpinMachine;             ///< Seconds to the next free spin.
    int freeTurnsToSpin = freeTurnsSpinMax;
    int numberSpinSlotMachine = 0;
    std::array<int, videoPackageCount> cdPackageVR{};  ///< Seconds of cooldown left.

    bool HasFullSpins() const { return freeTurnsToSpin >= freeTurnsSpinMax; }
    bool IsStored(const std::shared_ptr<TechCardStore>& stored) const;
    /// The stored cards of a type, best first: by level, then by effect, then by time.
    std::vector<std::shared_ptr<TechCardStore>> StoredCards(CardTechType type) const;
    /// Each is null when there is none.
    std::shared_ptr<TechCardStore> BestStoredCard(CardTechType type, LevelCard level) const;
    std::shared_ptr<TechCard> RunningCard(CardTechType type, LevelCard level) const;

    /// Runs the package cooldowns down and adds the free spins that came back during time away.
    void CatchUp(int offlineSecond);

    static void Fields(auto& field) {
        field("listCardBuffStore", &TechsData::listCardBuffStore);
        field("listCurrentTech", &TechsData::listCurrentTech);
        field("cooldownSpinMachineTime", &TechsData::cooldownSpinMachineTime);
        field("freeTurnsToSpin", &TechsData::freeTurnsToSpin);
        field("numberSpinSlotMachine", &TechsData::numberSpinSlotMachine);
        field("cdPackageVR", &TechsData::cdPackageVR);
    }
    void Check() const {
        RequireInRange("freeTurnsToSpin", freeTurnsToSpin, 0, freeReachableTurnsSpin);
        RequireCount("cooldownSpinMachineTime", cooldownSpinMachineTime);
        RequireCount("numberSpinSlotMachine", numberSpinSlotMachine);
        RequireCount("cdPackageVR", cdPackageVR);
    }
};

/// The most that the running cards of one type can do together.
int GetMaxTechValue(CardTechType techType);

/// Whether `card` would take `runningTotal`, the uncapped effect of the running cards of its type, past the cap.
bool IsReachedToMaxTechValue(const TechCard& card, float runningTotal);

}  // namespace gw
