#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/number/currency.hpp"

namespace gw {

enum class LevelCard { COMMON, RARE, VERYRARE };
enum class ItemType { Tech, Currency, Normal };
enum class CardNormalType { freeSpinTurn, exp };
enum class CardTechType {
    multipleGold,
    decreaseUpgradeMoney,
    decreaseFactoryTime,
    increaseDiamondPercentage,
    increaseDiamondValue,
};

constexpr int cardLevelCount = 3;
constexpr int cardTechTypeCount = 5;
inline constexpr std::array allCardLevels{LevelCard::COMMON, LevelCard::RARE, LevelCard::VERYRARE};
inline constexpr std::array allCardTechTypes{CardTechType::multipleGold, CardTechType::decreaseUpgradeMoney,
                                             CardTechType::decreaseFactoryTime, CardTechType::increaseDiamondPercentage,
                                             CardTechType::increaseDiamondValue};

constexpr int CountOf(LevelCard) {
    return cardLevelCount;
}

constexpr int CountOf(CardNormalType) {
    return 2;
}

constexpr int CountOf(CardTechType) {
    return cardTechTypeCount;
}

/// The names used in analytics and the game data.
std::string_view NameOf(CardTechType type);
std::string_view NameOf(CardNormalType type);

/// What every card has.
struct ItemCardBase {
    LevelCard level = LevelCard::COMMON;
    float coefficientValue = 0;

    bool operator==(const ItemCardBase&) const = default;

    static void Fields(auto& field) {
        field("level", &ItemCardBase::level);
        field("coefficientValue", &ItemCardBase::coefficientValue);
    }
};

/// A timed boost of the factories.
struct TechCard : ItemCardBase {
    int time = 0;  ///< Seconds to run; while it runs, the seconds left.
    CardTechType techType = CardTechType::multipleGold;

    int DiamondForSellCard() const { return static_cast<int>(level) + 1; }
    bool operator==(const TechCard&) const = default;

    static void Fields(auto& field) {
        ItemCardBase::Fields(field);
        field("time", &TechCard::time);
        field("techType", &TechCard::techType);
    }
};

/// An amount of a currency. For gold the coefficient multiplies the mine coefficient.
struct CurrencyCard : ItemCardBase {
    CurrencyType currencyType = CurrencyType::gold;

    bool operator==(const CurrencyCard&) const = default;

    static void Fields(auto& field) {
        ItemCardBase::Fields(field);
        field("currencyType", &CurrencyCard::currencyType);
    }
};

/// Free spins or experience.
struct NormalCard : ItemCardBase {
    CardNormalType normalType = CardNormalType::freeSpinTurn;

    bool operator==(const NormalCard&) const = default;

    static void Fields(auto& field) {
        ItemCardBase::Fields(field);
        field("normalType", &NormalCard::normalType);
    }
};

/// A card of any kind. It is a value, so a reward never depends on the table or the list that it came from.
class RewardCard {
public:
    RewardCard(const TechCard& card) : card(card) {}
    RewardCard(const CurrencyCard& card) : card(card) {}
    RewardCard(const NormalCard& card) : card(card) {}

    ItemType Type() const { return static_cast<ItemType>(card.index()); }
    LevelCard Level() const { return Base().level; }
    float CoefficientValue() const { return Base().coefficientValue; }
    /// "multipleGold", "diamond", "exp" and so on.
    std::string_view GetStringType() const;

    /// The card as one kind, or null if it is of another.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&card);
    }

    /// Calls `visitor` with the card as its own kind.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), card);
    }

    bool operator==(const RewardCard&) const = default;

private:
    const ItemCardBase& Base() const;

    std::variant<TechCard, CurrencyCard, NormalCard> card;  ///< In the order of ItemType.
};

using RewardCards = std::vector<RewardCard>;

}  // namespace gw
