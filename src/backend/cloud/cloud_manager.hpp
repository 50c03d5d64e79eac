#pragma once

#include <string>

#include "backend/cloud/service_call.hpp"
#include "backend/cloud_save/record_sync.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

namespace online {
struct Credential;
}

/// The player's account, and the one writer of their progress.
class CloudManager : public Singleton<CloudManager> {
public:
    /// Just before the account is left: whatever is bound to it ends here.
    static inline Event<> OnSignOut;

    /// Goes on to the login scene.
    static void InitCloud();

    static bool IsSignedIn();
    static bool IsGuest();
    /// Empty while nobody is signed in.
    static std::string UserId();
    /// The name of a player who has not chosen one.
    static std::string DefaultName();
    /// Whether the local game is the signed-in account's.
    static bool OwnsLocalGame();

    static ServiceCall AnonymousSignIn();
    static ServiceCall SignInCloud(const online::Credential& credential);
    /// Gives the guest a name and password. The user id, and so the record, stays.
    static ServiceCall LinkAccWithAnonymity(const online::Credential& credential);
    static void SignOutCloud();

    /// Writes the local file and, while online and the account's owner, uploads. Does nothing before the sign-in is
    /// complete.
    static void SaveData();
    /// The same, and the next periodic save comes a full period later.
    static void SaveDataImmediately();
    /// Credits what is owed, saves and tries the upload once, for a caller that must know whether it arrived.
    static Task SaveAndUpload(SyncResult& result);
    /// Starts the periodic saves afresh.
    static void AutoSyncData();
    /// Ends them, and drops an upload that has yet to be sent.
    static void StopAutoSyncData();

protected:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

private:
    static Task SavePeriodically();
    static Task DoSaveOnl();

    TaskHandle autoSyncCorou;
    TaskHandle upload;
};

}  // namespace gw
