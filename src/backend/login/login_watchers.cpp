/*
 * Two database listeners send the player back to the login: one on the account's device entry, the
 * other on the maintenance switch. Install stores both in the singleton's handles. A sign-out
 * drops the device listener alone, so maintenance is still watched at the login.
 */
#include "backend/login/login_watchers.hpp"

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/login/login_display_manager.hpp"
#include "core/app/online.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

void OnDeviceIDChange(online::Status status, const online::Snapshot& owner) {
    // A failed status is only logged; the sign-in check below still runs, since the failure may
    // come from a lost sign-in.
    if (status != online::Status::Ok) DebugManager::Log(Describe(status));
    if (!CloudManager::IsSignedIn()) {
        // The server has forgotten the sign-in, and perhaps the record with it.
        LocalDataManager::StampAndSave();
        // Has to come before LeaveAccount, which drops the local game.
        LocalDataManager::KeepAside();
        LoginDisplayManager::LeaveAccount();
    } else if (owner.Exists() && owner.Text() != Engine::GetDevice().DeviceId()) {
        LoginDisplayManager::LeaveAccount();
    }
}

void OnMaintain(online::Status status, const online::Snapshot& isActive) {
    if (status != online::Status::Ok) return DebugManager::Log(Describe(status));
    if (!PullSourceManager::IsSwitchedOn(isActive)) return;
    // Saves while the player is still signed in; this path keeps the account.
    CloudManager::SaveData();
    LoginDisplayManager::ReturnToLogin();
}

}  // namespace

void LoginWatchers::OnCreate() {
    CloudManager::OnSignOut.Subscribe(this, [this] { deviceWatcher.reset(); });
}

void LoginWatchers::Install() {
    Instance->deviceWatcher = Online().database.Listen(RecordSync::DevicePath(), OnDeviceIDChange);
    Instance->maintainWatcher = Online().database.Listen("Maintain/isActive", OnMaintain);
}

}  // namespace gw
