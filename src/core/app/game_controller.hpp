#pragma once

#include <string>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Starts the game, and keeps it coherent across pauses and resets.
class GameController : public Singleton<GameController> {
public:
    /// The local game has been replaced by a new player's.
    static inline Event<> OnResetLocalGame;
    /// At sign-in and on every return from the background, once `WorldClockManager::offlineSecond` is known.
    static inline Event<> OnBackToTheGame;

    static constexpr float fPS = 12;
    static constexpr float speedUI = 1000;
    static constexpr float speedCamera = 40;
    static constexpr Color notEnoughMoneyColorBtn{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color textColor{1, 0.86f, 0.61f, 1};

    static inline int timesAtLoginScene = 0;
    /// 1 during the first home visit of a run, or since a reset.
    static inline int timesAtMainMenuScene = 0;
    /// The app is newer than the version that the server names.
    static inline bool isTestGame = false;

    /// Page addresses, set in the layout. An empty one opens nothing.
    static inline std::string termsOfUse;
    static inline std::string privacyPolicy;
    static inline std::string aboutUs;
    static inline std::string feedBack;

    /// Replaces the whole local game, file included, by a new player's that belongs to no account.
    static void ResetLocalDataAndState();
    static void ResetGameStage();

protected:
    void Configure(const Attributes& attributes) override;
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;

private:
    void FetchFirstTime();
    void StartGame();
};

/// The first scene's only component: it goes on to the scene of the long-lived managers.
class FirstSceneManager : public Component {
protected:
    void OnCreate() override;
};

/// Lets its object survive every scene switch.
class DDOL : public Component {
protected:
    void OnCreate() override { GetObject()->KeepAcrossScenes(); }
};

}  // namespace gw
