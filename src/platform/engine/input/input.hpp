#pragma once

#include "platform/device/input_event.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

class Object;

/// Hands the player's input to the scene.
class Input {
public:
    /// Escape.
    static inline Event<> OnBackKey;
    /// Every press, before its target hears of it. The argument is the object under it, or null.
    static inline Event<Object*> OnAnyPress;
    /// Typing and editing keys, while the device's text input is on.
    static inline Event<const device::InputEvent&> OnTyping;

    /// The pointer on the map: a press on nothing or on a world object, never one on a screen widget.
    static inline Event<const PointerEvent&> OnMapPress;
    static inline Event<const PointerEvent&> OnMapBeginDrag;
    static inline Event<const PointerEvent&> OnMapDrag;
    /// Ends every map press, dragged or not.
    static inline Event<const PointerEvent&> OnMapRelease;
    /// The wheel or a pinch over the map: the screen point, and how many times larger things should look.
    static inline Event<Vec2, float> OnMapZoom;

    static bool IsPressed();
    static const PointerEvent& Pointer();

    /// The topmost object that catches the pointer at a screen point, or null.
    static Object* ObjectAt(Vec2 screenPoint);
    /// The object whose handler a press there would reach, or null.
    static Object* PressTargetAt(Vec2 screenPoint);

private:
    friend class Engine;

    static void Dispatch(const device::InputEvent& event);
    /// Ends a press without a click.
    static void Cancel();
};

}  // namespace gw
