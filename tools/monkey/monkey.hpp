#pragma once

#include <string_view>

#include "driver/driver.hpp"
#include "monkey/dice.hpp"

namespace gw {

/// Does whatever a player's hands could do, with no plan.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, bool isTraced) : driver(driver), dice(seed), isTraced(isTraced) {}

    /// One action, and a moment after it that is often too short for what it set off.
    void Act();
    /// Goes back to a home scene that can be panned, by taps and the back key. Throws DriveError if there is no way.
    void FindWayHome();
    /// From home, heads for a place that chance alone seldom finds, and stops wherever something is in the way.
    void RunErrand();

private:
    void TapSomething();
    void TapAnywhere();
    void TapAgain();
    void Hold();
    void Drag();
    void Zoom();
    void Back();
    void Type();
    void Linger();
    void GoAway();
    void CutServices();
    void RestoreServices();

    void Tap(Vec2 point);
    std::optional<Vec2> FindTarget();
    bool CanPanHome();
    void StepTowardHome();
    void Trace(std::string_view action) const;

    Driver& driver;
    Dice dice;
    bool isTraced;
    Vec2 lastTap{0, 0};
    int outageActionsLeft = 0;
};

}  // namespace gw
