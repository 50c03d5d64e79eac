#pragma once

#include "backend/cloud_save/record_sync.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The gate before the home scene: admission, sign-in, game data, the player's record and the one-device rule.
class LoginDisplayManager : public Singleton<LoginDisplayManager> {
public:
    /// Closes every dialog and starts the login over, from whatever scene.
    static void ReturnToLogin();
    /// Drops the local game, signs out and returns to the login.
    static void LeaveAccount();

protected:
    void OnCreate() override;
    void OnStart() override { SetupLoginPanel(); }

private:
    using Step = Task (*)(SyncResult&);

    /// Starts the flow, ending any earlier pass of it.
    void SetupLoginPanel();
    Task Admit();
    void ActionOnHaveUpdateVer();
    void ShowLoginPanel();
    void InteractiveAllLoginBtns(bool usable);

    Task SignInAsGuest();
    Task SignInWithAccount();
    Task EnterGame();
    Task EventCheckDeviceId();
    Task TakeOver();
    /// Repeats a step until it neither fails nor meets a damaged record, and leaves its result in `lastResult`.
    Task Insist(Step step);
    void DoneLogin();

    Handle<Object> loginPanel;
    Handle<Object> updatePanel;
    Handle<Object> loginError;
    SyncResult lastResult{};
    bool isDone = false;
};

}  // namespace gw
