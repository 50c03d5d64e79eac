#pragma once

#include "core/save/owed_reward.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Takes the end of a battle: books a victory, and shows it or the defeat with the ways on from there.
class ResultBattleManager : public Singleton<ResultBattleManager> {
protected:
    void OnCreate() override;

private:
    void OnEndGame(bool isWin);
    void BookVictory();
    Task ShowResult(bool isWin);
    Task ShowVictoryPanel();
    Task ShowDefeatPanel();
    /// Brings in a panel's two buttons, with the price of the battle that one of them starts.
    void ShowButtons(Object* panel);
    bool CanGoNext() const;
    void OnClickNext();

    /// A copy: moving on to the next level refills the army hub's list.
    RewardCards rewards;
    OwedReward owed;
    bool hasNextRound = false;
};

}  // namespace gw
