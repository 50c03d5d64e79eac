#pragma once

#include <vector>

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class LuckySpinnerControl;

/// The Tech Center's card machine: a spin draws three cards, of which the player keeps one. It stands on the root of
/// the Tech Center's panel. Cards that are still unpicked when the scene ends are lost.
class LuckyTreasureControl : public Singleton<LuckyTreasureControl> {
public:
    /// The picked card has gone to the reveal.
    static inline Event<> OnReceiveAward;

    Handle<Button> researchBtn;
    Handle<Button> spinByDiamondBtn;
    Handle<Button> giftStoreBtn;

    /// Opens the Tech Center on the machine.
    static void OpenSpinTechControl();

    /// For the gift store as it opens: if the player came for lack of free spins, points at the pack that gives them.
    void GuideGetFreeSpinTurn2(Object* packBtn);
    /// Takes the finger away, wherever it is.
    void ClearGuideGetFreeTurn();

protected:
    void OnCreate() override;

private:
    void AnimSetupLuckyTreasure();
    void UpdateFreeTurn();
    void OnSpinMachineTime(int seconds);
    void Say(std::string key);

    /// Says so if the machine is busy.
    bool RefusesSpin() const;
    void OnClickRunMachineFree();
    void AskForDiamonds();
    void OnClickSpinByDiamondBtn();
    void RunAllLuckyMachine(bool isSpinFree);
    void OnReelStop();
    void ShowDetails(const RewardCard& card);
    void Claim(const RewardCard& card);

    void PointAt(Object* target);

    std::vector<Handle<LuckySpinnerControl>> luckySpinner;
    /// What the free-spin guide points at, while it runs.
    Handle<Object> guideTarget;
    TaskHandle guideGetFreeTurnCorou;
};

}  // namespace gw
