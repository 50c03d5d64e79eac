#pragma once

#include "army/hunt/hunt_rules.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// A match of the zombie hunt: its stakes, its scores, its start and its end.
class ZombieHuntSceneControl : public Singleton<ZombieHuntSceneControl> {
public:
    static inline Event<> OnInitGame;
    static inline Event<> OnStartGame;
    static inline Event<> OnScoreChange;
    /// Once a match, with whether the player has won.
    static inline Event<bool> OnEndGame;

    std::array<hunt::Stake, hunt::betOptionCount> rewardValues;
    /// The agreed option.
    int rewardOrder = 0;
    hunt::PlayerInfor userInfor;
    hunt::PlayerInfor competitorInfor;

    /// Sets up a new match, with stakes from the balances of this moment.
    void InitGame();
    void StartGame();
    bool IsHunting() const { return isHunting; }

protected:
    void OnCreate() override;
    void OnStart() override { InitGame(); }

private:
    void Score(bool isUser, void (hunt::PlayerInfor::*kill)());
    void CheckOutGame();
    void EndGame(bool isWin);

    bool isHunting = false;
};

}  // namespace gw
