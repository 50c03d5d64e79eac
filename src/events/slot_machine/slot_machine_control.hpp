#pragma once

#include <array>

#include "events/slot_machine/slot_rules.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class Button;
class PriceButton;
class SlotPrizeTable;

/// The Survivor Bar's slot machine: bet a share of the wallet's gold, and claim the row that the reels light.
/// A prize that is still unclaimed when the scene ends is lost.
class SlotMachineControl : public Singleton<SlotMachineControl, FullSizePanel> {
public:
    void OpenPanel(bool anim = true) override;
    void ShowPanel() override;

protected:
    void OnCreate() override;

private:
    enum class State { Idle, Spinning, PrizeWaiting };

    static constexpr int betCount = SlotRules::betCoeff.size();

    void AnimOpenPanel();
    /// Follows the wallet, unless a bet has been placed.
    void UpdateBetOpValue();
    void UpdateRewardValue();
    void OnClickBetOpBtn(int order);
    void SetState(State next);
    void Announce(std::string key);

    void OnClickSpinBtn();
    void RunSlotMachine(int slotNumb, int face);
    void OnReelLanded(int slotNumb);
    void UpdateResultAfterRunMachine();
    void OnClickBetSlotBtn();
    void Claim(const Number& prize);
    void ResetAfterSpinDone();

    State state = State::Idle;
    std::array<Number, betCount> betOpValue;
    int currentBet = 0;
    int currentResult = SlotRules::loss;

    Handle<SlotPrizeTable> betPrice;
    std::array<Handle<Button>, betCount> betOpBtn;
    Handle<PriceButton> spinBtn;
};

}  // namespace gw
