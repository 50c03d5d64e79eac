#pragma once

#include <span>
#include <vector>

#include "economy/cards/reward_card.hpp"

namespace gw {

/// A fixed list of cards that rewards name by its id.
struct CardPackage {
    int id = 0;
    std::vector<TechCard> listTechCards;
    std::vector<CurrencyCard> listCurrencyCards;
    std::vector<NormalCard> listNormalCards;

    /// Boost cards, then currency cards, then normal cards.
    RewardCards GetTotalCardsInPackage() const;
    /// The cards of the game data's first package with this id. An unknown id is logged and gives none.
    static RewardCards GetTotalCardsInPackage(int id);
    /// The cards of each id in turn.
    static RewardCards GetTotalCardsInPackages(std::span<const int> ids);

    static void Fields(auto& field) {
        field("id", &CardPackage::id);
        field("listTechCards", &CardPackage::listTechCards);
        field("listCurrencyCards", &CardPackage::listCurrencyCards);
        field("listNormalCards", &CardPackage::listNormalCards);
    }
};

/// A package of the gift store that is paid for by an ad.
struct VideoRewardCardPackage {
    int cardPackageId = 0;
    int adsCd = 0;  ///< Seconds before it can be taken again.

    static void Fields(auto& field) {
        field("cardPackageId", &VideoRewardCardPackage::cardPackageId);
        field("adsCd", &VideoRewardCardPackage::adsCd);
    }
};

}  // namespace gw
