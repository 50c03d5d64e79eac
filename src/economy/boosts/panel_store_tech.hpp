#pragma once

#include <memory>

#include "economy/boosts/techs_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The store's page for one type of boost: its three running cards, its stored cards and its auto-run switch.
class PanelStoreTech : public Component {
public:
    /// The player has looked at a new card.
    Event<> OnCardSeen;

    void Show(CardTechType shownType);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { isStale = true; }
    void OnUpdate() override;

private:
    using StoredCard = std::shared_ptr<TechCardStore>;

    void Refresh();
    void ShowSlot(LevelCard level);
    void ShowStoredCards();
    void UpdateTimeCard(const TechCard& card);
    Object* Slot(LevelCard level) const;

    void OnClickCardBuff(StoredCard stored);
    void OnClickRunningCard(std::shared_ptr<TechCard> running);
    void OnSwitchAutoRun(bool autoRun);

    CardTechType type = CardTechType::multipleGold;
    /// One change often brings others, so they are drawn together in the next frame.
    bool isStale = true;
};

}  // namespace gw
