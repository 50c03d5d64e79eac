#pragma once

#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The barrack's tank tab: the battle team, and a card for each tank that the player owns.
class HeavyTanksListDisplay : public Component {
public:
    /// After each drawing, with the number of tanks whose card has not been tapped yet.
    Event<int> OnCountNewTanks;

    /// Draws the roster again if it has changed.
    void UpdateListTank();

protected:
    void OnCreate() override;

private:
    void Redraw();
    void UpdateCards();
    void UpdateHeavyTankInBattle();
    void UpdateTeamPowerValue();
    void OnClickChangeTeamBtn();
    void OnClickCard(int position);
    void OnClickAvaTank(int slot);
    void OnClickTankCardWhenChangeTeam(int position);

    int listHeavyTankUpdateVer = -1;
    bool isChangingTeam = false;
};

}  // namespace gw
