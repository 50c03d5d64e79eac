#pragma once

#include <string_view>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The card of a tank or of a soldier type. Every fill replaces all that it showed. Template: `unit-card`.
class HeavyTankUpgradeView : public Component {
public:
    Handle<Button> bgBtn;

    /// The tank at a roster position, marked if it is new or in the team.
    void Setup1(int inforListOrder);
    /// The same without the mark of a new tank, for the fusion screen.
    void Setup2(int inforListOrder, bool isChosen = false);
    /// An empty slot of the fusion screen.
    void SetupDefaulFusedCard(bool isSource);
    /// Asks for one kind of tank at a tier.
    void SetupMaterialCard(int id, int tier);
    /// Asks for any tank at a tier.
    void SetupMaterialCard(int tier);
    void SetupShowHeavyTank(int id, int tier, int level);
    void SetupSoldier(int id);

    /// A card that cannot be tapped is faded.
    void SetInteractable(bool interactable);

protected:
    void OnCreate() override;

private:
    void Clear(std::string_view background);
    void SetupStats(int id, int tier);
    void ShowStars(int tier);
    /// Makes one of the card's parts visible, and returns it.
    template <class T = Object>
    T* Show(std::string_view id);
};

}  // namespace gw
