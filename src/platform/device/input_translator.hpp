#pragma once

#include <map>
#include <optional>

#include "platform/device/input_event.hpp"
#include "platform/device/sdl.hpp"

namespace gw::device {

/// Turns what SDL reports of the mouse, the touch screen and the keyboard into the game's events.
class InputTranslator {
public:
    /// Nothing for an event that means nothing to the game. `windowSize` is in the units of the mouse.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize);

    void SetTextInput(bool on) { textInput = on; }

private:
    std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) const;
    std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& finger, Vec2 position);

    bool textInput = false;
    Vec2 pointer = screenSize * 0.5f;
    std::map<SDL_FingerID, Vec2> fingers;
};

}  // namespace gw::device
