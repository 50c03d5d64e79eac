#pragma once

#include <random>
#include <string_view>

#include "driver/driver.hpp"

namespace gw::bot {

/// How a player plays: how quickly it acts, in seconds, and how freely it spends diamonds.
struct Manner {
    /// Each tap outside a battle takes a time drawn from this range.
    float tapLeast = 0.4f;
    float tapMost = 0.4f;
    /// Each move in a battle, which does not wait for taps, takes a time drawn from this range.
    float moveLeast = 0.3f;
    float moveMost = 0.3f;
    /// How long it looks at a reveal or a dialog before it dismisses it.
    float readSeconds = 0.6f;
    /// Diamonds that it keeps back from anything but a task.
    int diamondReserve = 0;
    /// Upgrades bought in one visit to a factory, before it turns to the rest of its round.
    int purchasesPerFactory = 25;
};

/// The bot's only way to act on the game: taps and the back key, no faster than a person makes them.
class Hands {
public:
    Hands(Driver& driver, const Manner& manner, std::uint64_t seed) : driver(driver), manner(manner), random(seed) {}

    Driver& driver;
    const Manner manner;

    void Tap(std::string_view id);
    void Tap(Object* object);
    void Back();
    /// Pulls a slider's knob near a value, and goes the rest of the way with the buttons beside it.
    void Slide(std::string_view id, int value, std::string_view lessBtn, std::string_view moreBtn);

    /// Dismisses the reveal or the dialog that is in front. False if there is none.
    bool DismissPopup();
    void DismissPopups();
    /// Backs out of every reveal, dialog, sheet and panel.
    void CloseAll();
    /// Returns from anywhere to the bare home map.
    void GoHome();
    /// Takes the time that a move in a battle takes.
    void PauseInBattle();
    /// Whether a price in diamonds leaves the reserve whole.
    bool CanSpareDiamonds(double price) const;

private:
    void Pause();
    void UntilInputIsFree();
    float Draw(float least, float most);

    std::mt19937_64 random;
};

}  // namespace gw::bot
