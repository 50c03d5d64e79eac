#pragma once

#include <memory>

#include "platform/engine/event.hpp"

namespace gw {

/// A reward that the records already count as claimed, while it is still being shown: flying, spinning, lying on a
/// card. It is credited exactly once: when its screen pays it, or else as the scene ends, the player leaves the game
/// or a save can wait no longer. It is forgotten when the records are replaced. Copies name the same debt, and dropping
/// them all does not end it.
class OwedReward {
public:
    /// Nothing owed.
    OwedReward() = default;
    /// Make it in the same step as the claim. `credit` must change the records at once, and need no screen.
    explicit OwedReward(Action credit);

    bool IsOwed() const { return !debt.expired(); }
    /// Credits it, unless that has happened.
    void Pay() const;
    /// Ends the debt without crediting it. True if it was still owed: the caller must then hand the reward over, such
    /// as by a fly-in, which owes it anew.
    [[nodiscard]] bool Take() const;

    static bool IsAnyOwed();
    static void SettleAll();
    static void DropAll();

private:
    std::weak_ptr<Action> debt;
};

}  // namespace gw
