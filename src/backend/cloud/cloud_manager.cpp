#include "backend/cloud/cloud_manager.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/app/internet_checker.hpp"
#include "core/app/online.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

constexpr float saveSeconds = 15;
/// Longer than any reward takes to arrive by itself; one that waits for a tap may never do so.
constexpr float owedPatienceSeconds = 20;
constexpr std::size_t defaultNameLength = 8;

/// False when there is no game to save yet. A file that cannot be written is all the more reason to upload.
bool SaveLocally() {
    if (!CloudManager::IsSignedIn() || !WorldClockManager::isInitTime) return false;
    UserAssetManager::Instance->data->isNoAds = true;
    LocalDataManager::StampAndSave();
    return true;
}

/// A save made while a reward is owed holds the claim without the reward, and a crash would leave it so.
Task UntilNothingIsOwed() {
    const double deadline = Time::RealSeconds() + owedPatienceSeconds;
    co_await Until([deadline] { return !OwedReward::IsAnyOwed() || Time::RealSeconds() >= deadline; });
    OwedReward::SettleAll();
}

bool AllowsUpload(SyncResult owner) {
    return owner == SyncResult::Done || owner == SyncResult::NoOwner;
}

}  // namespace

void CloudManager::OnCreate() {
    GameController::OnResetLocalGame.Subscribe(this, StopAutoSyncData);
    OnSignOut.Subscribe(this, StopAutoSyncData);
    MainMenuControl::OnInitScene.Subscribe(this, [this] {
        // Not only the first visit: maintenance can end that one before its intro is over.
        if (MainMenuControl::IsFirstVisit() || !autoSyncCorou.IsRunning()) AutoSyncData();
    });
}

void CloudManager::OnFocus(bool hasFocus) {
    hasFocus ? AutoSyncData() : autoSyncCorou.Stop();
}

void CloudManager::InitCloud() {
    LoadSceneManager::SetBg(LoadBackground::First);
    LoadSceneManager::LoadScene(SceneName::LoginScene, LoadBackground::None, false);
}

bool CloudManager::IsSignedIn() {
    return Online().auth.CurrentUser().has_value();
}

bool CloudManager::IsGuest() {
    return IsSignedIn() && Online().auth.CurrentUser()->isAnonymous;
}

std::string CloudManager::UserId() {
    return IsSignedIn() ? Online().auth.CurrentUser()->id : std::string();
}

std::string CloudManager::DefaultName() {
    return UserId().substr(0, defaultNameLength);
}

bool CloudManager::OwnsLocalGame() {
    return IsSignedIn() && LocalDataManager::localUserId == UserId();
}

ServiceCall CloudManager::AnonymousSignIn() {
    ServiceCall call;
    Online().auth.SignInAnonymously(call.Receiver());
    return call;
}

ServiceCall CloudManager::SignInCloud(const online::Credential& credential) {
    ServiceCall call;
    Online().auth.SignIn(credential, call.Receiver());
    return call;
}

ServiceCall CloudManager::LinkAccWithAnonymity(const online::Credential& credential) {
    ServiceCall call;
    Online().auth.Link(credential, call.Receiver());
    return call;
}

void CloudManager::SignOutCloud() {
    OnSignOut.Raise();
    Online().auth.SignOut();
}

void CloudManager::SaveData() {
    if (!SaveLocally() || !InternetChecker::isAvailableNw) return;
    // Every upload is the whole game, so one that is still retrying has nothing to add.
    Instance->upload.Stop();
    Instance->upload = Instance->StartTask(DoSaveOnl());
}

void CloudManager::SaveDataImmediately() {
    SaveData();
    AutoSyncData();
}

Task CloudManager::SaveAndUpload(SyncResult& result) {
    result = SyncResult::Failed;
    OwedReward::SettleAll();
    if (!SaveLocally()) co_return;
    AutoSyncData();
    co_await RecordSync::SyncDownLastUserDevice(result);
    if (AllowsUpload(result)) co_await RecordSync::PushAllUserData(result);
}

void CloudManager::AutoSyncData() {
    Instance->autoSyncCorou.Stop();
    Instance->autoSyncCorou = Instance->StartTask(SavePeriodically());
}

void CloudManager::StopAutoSyncData() {
    Instance->StopAllTasks();
}

Task CloudManager::SavePeriodically() {
    for (;;) {
        co_await RealSeconds(saveSeconds);
        co_await UntilNothingIsOwed();
        SaveData();
    }
}

Task CloudManager::DoSaveOnl() {
    SyncResult result{};
    for (int failures = 1;; ++failures) {
        co_await RecordSync::SyncDownLastUserDevice(result);
        if (result != SyncResult::Failed) break;
        co_await PauseBeforeRetry(failures);
    }
    if (OwedReward::IsAnyOwed()) {
        co_await UntilNothingIsOwed();
        // The file must never be older than the record.
        SaveLocally();
    }
    if (AllowsUpload(result)) co_await RecordSync::PushAllUserData(result);
}

}  // namespace gw
