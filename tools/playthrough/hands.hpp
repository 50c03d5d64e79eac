#pragma once

#include <string_view>

#include "driver/driver.hpp"

namespace gw::bot {

/// The bot's only way to act on the game: taps and the back key, no faster than a person makes them.
class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    Driver& driver;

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

private:
    void UntilInputIsFree();
};

}  // namespace gw::bot
