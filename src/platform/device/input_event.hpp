#pragma once

#include <string>

#include "platform/device/geometry.hpp"

namespace gw::device {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing that the player or the system did.
struct InputEvent {
    enum class Type {
        PointerDown,
        /// Sent whether or not the pointer is down.
        PointerMove,
        PointerUp,
        /// The wheel or a pinch.
        Zoom,
        /// Typed or pasted, while text input is on.
        Text,
        Key,
        Back,
        Background,
        Foreground,
        /// Comes just before the `Foreground` that the click causes.
        ReminderClicked,
        Quit,
    };

    Type type = Type::PointerMove;
    /// Of pointer and zoom events, in screen units. A drag may leave the screen.
    Vec2 position{0, 0};
    /// How many times larger things should look: above 1 zooms in.
    float zoom = 1;
    /// Valid UTF-8 without control characters.
    std::string text;
    EditKey key = EditKey::Enter;
    int reminderId = 0;
};

}  // namespace gw::device
