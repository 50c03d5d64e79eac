#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Reminds the player to come back while the game is in the background.
class MobileNotificationManagerAndroid : public Component {
public:
    /// A click on a reminder has brought the game back while the home scene is open.
    static inline Event<> OnOpenedAtHome;
    /// Set by a click on a reminder in any scene, and cleared by whoever pays the reward for it.
    static inline bool isLoginByNotification = false;

protected:
    void OnPause(bool paused) override;
};

}  // namespace gw
