#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Holds whether the game is online, which is whether the chat is connected, and covers the game while it is not.
class InternetChecker : public Component {
public:
    static inline Event<bool> OnNwStateChange;
    /// False until the first connection, though nothing is covered before a change.
    static inline bool isAvailableNw = false;

    /// Sets the flag and raises the event.
    static void SetOnline(bool online);

protected:
    void OnCreate() override;
};

}  // namespace gw
