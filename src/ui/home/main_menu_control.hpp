#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Announces each arrival in the home scene. Its events come in the order in which they stand here.
class MainMenuControl : public Singleton<MainMenuControl> {
public:
    /// Boost cards and buildings work out their effects.
    static inline Event<> OnTechAndConstructorEffect;
    /// For whatever reads those effects.
    static inline Event<> AfterTechsAndConstructorEffectSetup;
    static inline Event<> SetUpAllFactories;
    /// On the first visit only. The intro answers by raising OnInitScene, at once or when it ends.
    static inline Event<> OnStartTutorial;
    /// The scene is the player's. The argument tells whether the intro has just ended.
    static inline Event<bool> OnInitScene;

    /// A start order for what must start after these events. Unless told otherwise, components start before them.
    static constexpr int afterStartUp = 101;

    /// Since the game began, or was last reset.
    static bool IsFirstVisit();
    /// There is no store to review the game in.
    static void RequestReview() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    int StartOrder() const override { return afterStartUp - 1; }
};

}  // namespace gw
