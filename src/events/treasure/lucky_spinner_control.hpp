#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Reel;

/// One reel of the card machine: it rolls to a drawn card, and holds it out to be picked.
class LuckySpinnerControl : public Component {
public:
    Event<> OnStop;
    Event<const RewardCard&> OnPick;

    void RunMachine(bool isSpinFree);
    /// From the spin until the reset.
    bool IsRunning() const { return isRunning; }
    void ResetMachine();

protected:
    void OnCreate() override;

private:
    void Offer(const RewardCard& card);

    Handle<Reel> reel;
    Handle<Object> listParticles;
    bool isRunning = false;
};

}  // namespace gw
