#pragma once

#include "army/stats/round_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Conducts a battle: runs the opening show, declares the start, and keeps game time at the chosen speed.
class BattleFieldControl : public Singleton<BattleFieldControl> {
public:
    static inline Event<> OnStartGame;
    /// True for a victory. Leaving by the exit button raises nothing.
    static inline Event<bool> OnEndGame;
    /// True for double speed.
    static inline Event<bool> OnChangeSpeed;
    static inline bool isGameRunning = false;

    /// A copy, since a victory moves the chosen level on.
    RoundData roundData;

    static void ChangeSpeed(bool isSpeedUp);
    /// Decides the battle, unless it is decided already.
    static void EndGame(bool isWin);
    /// Brings the camera back over the army.
    static void LookAtArmy();
    /// Zooms to show the army and the ground within its reach.
    static void FrameBattle();

protected:
    void OnCreate() override;
    void OnStart() override { StartTask(StartShow()); }
    void OnDestroy() override;

private:
    static void PauseGame();
    static void UnPauseGame();
    Task StartShow();
    Task SpawnArmies();

    bool isDecided = false;
};

/// Lays out the ground on which the chosen round's boss is fought, and keeps the camera on it.
class MapBattleFieldControl : public Component {
protected:
    void OnCreate() override;
};

}  // namespace gw
