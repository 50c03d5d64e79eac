#pragma once

#include <array>
#include <memory>

#include "economy/boosts/boost_totals.hpp"
#include "economy/boosts/techs_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Runs the boost cards while the home scene stands: at most one of each type and level. Their time stops elsewhere.
class TechManager : public Singleton<TechManager> {
public:
    using StoredCard = std::shared_ptr<TechCardStore>;

    /// `totals` is up to date when these are raised. A card that is removed ends too.
    static inline Event<const TechCard&> OnAfterStartUseCard;
    static inline Event<const TechCard&> OnEndUseCard;
    /// Each second of a running card, and as it starts.
    static inline Event<const TechCard&> OnCardTime;
    /// A card has entered the store, in any scene; a card has left it.
    static inline Event<StoredCard> OnAddCardBuff;
    static inline Event<StoredCard> OnRemoveCard;
    /// On arrival, once the saved cards run again.
    static inline Event<> onInitDoneAllCard;
    /// Whether a stored card of the type could be started now.
    static inline Event<CardTechType, bool> OnHasCardAvailableRun;

    /// What the factories read. Worked out anew on each arrival at home.
    static inline BoostTotals totals;

    /// The running card of a type and level, or null.
    static const TechCard* RunningCard(CardTechType type, LevelCard level);
    static bool GetStatusOfRunningCard(const TechCard& card) { return RunningCard(card.techType, card.level); }
    /// Whether such a card is stored while none runs.
    static bool IsCardAvailable(CardTechType type, LevelCard level);

    /// Takes a card from the store and runs it. False if it has left the store, or one like it is running.
    static bool UseCard(StoredCard stored);
    /// Takes a card from the store and pays its diamonds. False if it has left the store.
    static bool SellCard(StoredCard stored);
    /// Ends a running card early. Nothing happens if it has already ended.
    static void StopCard(std::shared_ptr<TechCard> running);
    /// While this is on, the best stored common and rare cards of the type start whenever their places are free.
    static void SetAutoRun(CardTechType type, bool autoRun);

protected:
    void OnCreate() override;

private:
    void InitTech();
    void RunCardBuff(std::shared_ptr<TechCard> card);
    Task CountDown(std::shared_ptr<TechCard> card);
    void RemoveFromStore(StoredCard stored);
    void OnCardChange(CardTechType type);
    void SumTotals();

    /// The record as it was on arrival: one that replaces it meanwhile belongs to the next visit.
    std::shared_ptr<TechsData> data = std::make_shared<TechsData>();
};

}  // namespace gw
