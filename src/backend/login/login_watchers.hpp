#pragma once

#include "platform/engine/scene/component.hpp"
#include "platform/online/database.hpp"

namespace gw {

/// Sends the player back to the login scene when another device takes the account or maintenance begins.
class LoginWatchers : public Singleton<LoginWatchers> {
public:
    /// Watches for the signed-in account, in place of any earlier one.
    static void Install();

protected:
    void OnCreate() override;

private:
    online::Database::Listener deviceWatcher;
    online::Database::Listener maintainWatcher;
};

}  // namespace gw
