/*
 * Flattens card packages into single lists of reward cards, for one package, one id or several
 * ids. The lookups by id search the game data and end in the member method, so the order within a
 * package is the same everywhere.
 */
#include "economy/cards/card_package.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/toolbox/debug_manager.hpp"

namespace gw {

RewardCards CardPackage::GetTotalCardsInPackage() const {
    RewardCards cards(listTechCards.begin(), listTechCards.end());
    cards.insert(cards.end(), listCurrencyCards.begin(), listCurrencyCards.end());
    cards.insert(cards.end(), listNormalCards.begin(), listNormalCards.end());
    return cards;
}

RewardCards CardPackage::GetTotalCardsInPackage(int id) {
    const std::vector<CardPackage>& packages = GameData().listPackageReward;
    const auto package = std::ranges::find(packages, id, &CardPackage::id);
    if (package != packages.end()) return package->GetTotalCardsInPackage();
    DebugManager::LogError(fmt::format("no card package {}", id));
    return {};
}

// An id given twice adds its cards twice, and an unknown one adds nothing without stopping the
// rest.
RewardCards CardPackage::GetTotalCardsInPackages(std::span<const int> ids) {
    RewardCards cards;
    for (const int id : ids) std::ranges::copy(GetTotalCardsInPackage(id), std::back_inserter(cards));
    return cards;
}

}  // namespace gw
