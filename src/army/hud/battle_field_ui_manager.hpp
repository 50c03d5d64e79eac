#pragma once

#include "core/time/clock_manager.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The battle's HUD: its counters, its speed and exit buttons, and the three power-ups.
class BattleFieldUIManager : public Singleton<BattleFieldUIManager> {
public:
    /// Soldiers deploy and merge by themselves.
    bool isAuto = false;
    /// How many times faster the stack of soldiers refills.
    int speedUpCoeff = 1;

    static void HideAllUI();
    static void AnimShowAllUI();

    void UpdateBossStatusText(int seconds);
    void UpdateZombieAmountText(int left, int total);
    /// Auto play and the gun come with the last soldier type.
    void SetStateSpecialFeature(bool isReady);

protected:
    void OnCreate() override;

private:
    void ShowSpeed(bool isSpeedUp);
    void OnClickExitBtn();
    void OnClickSpeedUpBtn();
    void OnClickAutoBtn();
    void OnClickDefenseBtn();
    /// Lets the open message box sell a power-up for an ad.
    void OfferForAd(void (BattleFieldUIManager::*run)());
    void RunSpeedUp();
    void RunAuto();
    /// Locks a power-up's button and shows its seconds on it, until `onDone`.
    void CountDown(ClockManager& clock, Button* button, int seconds, Action onDone);

    Handle<Button> speedUpBtn;
    Handle<Button> autoPlayBtn;
    Handle<Button> defenseBtn;
    ClockManager speedUpClock{this};
    ClockManager autoPlayClock{this};
};

}  // namespace gw
