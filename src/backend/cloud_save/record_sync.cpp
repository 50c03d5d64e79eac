/*
 * Moves the player's game between this device and the database, and keeps track of which device
 * owns the account. Downloads go through PullUserData to Adopt, which installs a record in memory
 * and in the file. Uploads go through PushUserDataIE, which first proves that the text can be read
 * back. The outcome travels in a SyncResult reference that tasks fill in. PushAllUserData works
 * only while the local game belongs to the signed-in account, and it does not check the device
 * itself: CloudManager calls SyncDownLastUserDevice before it.
 */
#include "backend/cloud_save/record_sync.hpp"

#include <fmt/format.h>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/cloud_save/cloud_user_data.hpp"
#include "core/data/record_json.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw::RecordSync {
namespace {

const std::string& DeviceId() {
    return Engine::GetDevice().DeviceId();
}

// With userPath "Users" and the id "abc" this is "Users/abc". UserId is empty while signed out, so
// a path makes sense only for a signed-in account.
std::string RecordPath() {
    return fmt::format("{}/{}", PullSourceManager::userPath, CloudManager::UserId());
}

/// Installs a record and writes it to the file, so that no older save of the account outlives the download.
SyncResult Adopt(const CloudUserData& record) {
    // Kept so that a failed write can be undone: memory then returns to the previous game.
    const LocalData before = LocalDataManager::Gather();
    LocalDataManager::SetAllLocalDatas({record, CloudManager::UserId(), record.userName});
    if (LocalDataManager::SaveLocalData()) return SyncResult::Done;
    LocalDataManager::SetAllLocalDatas(before);
    return SyncResult::Failed;
}

SyncResult PullUserData(const online::Snapshot& node) {
    DebugManager::Log(fmt::format("module data: {}", node.ChildCount()));
    try {
        // Read throws before Adopt is entered, so a damaged record leaves the local game
        // untouched.
        return Adopt(CloudUserData::Read(node.Json()));
    } catch (const DataError& error) {
        DebugManager::LogError(fmt::format("the cloud record is damaged: {}", error.what()));
        return SyncResult::Damaged;
    }
}

SyncResult ResultOf(const Answer& answer) {
    switch (answer.status) {
        case online::Status::Ok:
            return SyncResult::Done;
        case online::Status::OtherDevice:
            return SyncResult::OtherDevice;
        case online::Status::NameTaken:
            return SyncResult::NameTaken;
        // Unreachable ends up here with whatever has no result of its own.
        default:
            return SyncResult::Failed;
    }
}

bool ReadsBack(std::string_view json) {
    try {
        ParseRecord<CloudUserData>(json);
        return true;
    } catch (const DataError& error) {
        DebugManager::LogError(fmt::format("the game was not uploaded: {}", error.what()));
        return false;
    }
}

Task PushUserDataIE(std::string json, SyncResult& result) {
    // A game that could not be loaded again must not replace the last one that can.
    if (!ReadsBack(json)) {
        result = SyncResult::Damaged;
        co_return;
    }
    result = ResultOf(co_await WriteNode(RecordPath(), json));
}

/// Uploads the local game as it stands.
Task PushLocalGame(SyncResult& result) {
    // The placeholder must not reach the database as a name, so the default one, cut from the user
    // id, replaces it before the record is built.
    if (LocalDataManager::localUserName == LocalData::unknownUser) {
        DebugManager::LogWarning("unknow name");
        LocalDataManager::localUserName = CloudManager::DefaultName();
    }
    const CloudUserData record{LocalDataManager::Gather(), DeviceId(), LocalDataManager::localUserName};
    co_await PushUserDataIE(record.Print(), result);
}

/// Names the local player as the record does, and says so. False when the record could not be read.
Task TakeBackStoredName(bool& isTakenBack) {
    const Answer stored = co_await ReadNode(RecordPath() + "/userName");
    isTakenBack = stored.IsOk();
    if (!isTakenBack) co_return;
    // The old name is kept only for the notice, which shows both.
    const std::string lost = std::exchange(LocalDataManager::localUserName, stored.value.Text());
    if (LocalDataManager::localUserName.empty()) LocalDataManager::localUserName = CloudManager::DefaultName();
    // The file would otherwise bring the lost name back in the next run.
    LocalDataManager::SaveLocalData();
    NoticeText::ShowFlashText("UI", "name given back", {lost, LocalDataManager::localUserName});
}

}  // namespace

std::string DevicePath() {
    return RecordPath() + "/lastDeviceID";
}

Task SyncDownLastUserDevice(SyncResult& result) {
    const Answer owner = co_await ReadNode(DevicePath());
    if (!owner.IsOk()) {
        DebugManager::LogWarning("Sync last user device fault");
        result = SyncResult::Failed;
    } else if (!owner.value.Exists()) {
        // No device is entered yet. CloudManager allows an upload in this case just as for Done.
        result = SyncResult::NoOwner;
    } else {
        result = owner.value.Text() == DeviceId() ? SyncResult::Done : SyncResult::OtherDevice;
    }
}

Task SyncUpLastUserDevice(SyncResult& result) {
    result = SyncResult::Failed;
    // The local game is disowned, in the file too, before this device claims the account.
    // OwnsLocalGame then fails, so PushAllUserData cannot put a leftover game over the account's
    // record. If the file cannot be written, no claim is sent.
    LocalDataManager::localUserId = LocalData::unknownUser;
    if (!LocalDataManager::SaveLocalData()) co_return;
    const Answer answer = co_await WriteNode(DevicePath(), PrintRecord(DeviceId()));
    if (!answer.IsOk()) co_return DebugManager::LogError("Sync up last user device fault");
    result = SyncResult::Done;
}

Task SyncDownUserData(SyncResult& result) {
    const Answer record = co_await ReadNode(RecordPath());
    if (!record.IsOk()) {
        DebugManager::LogWarning("Sync down user data fault");
        result = SyncResult::Failed;
    } else if (record.value.Exists()) {
        result = PullUserData(record.value);
    } else {
        // With no record in the database, the account's own local game is uploaded; a game that
        // belongs to someone else is passed over for a fresh default record.
        co_await (CloudManager::OwnsLocalGame() ? PushAllUserData : PushDefaultUserData)(result);
        // Another device made the record in the meantime, and the next attempt downloads it.
        if (result == SyncResult::OtherDevice) result = SyncResult::Failed;
    }
}

Task SyncDownUserName() {
    const Answer stored = co_await ReadNode(RecordPath() + "/userName");
    const std::string name = stored.value.Text();
    LocalDataManager::localUserName = name.empty() ? CloudManager::DefaultName() : name;
}

// Changes only the stored name. On Done, localUserName is still the old one and is left to the
// caller.
Task ClaimUserName(std::string name, SyncResult& result) {
    result = SyncResult::Failed;
    if (!CloudManager::OwnsLocalGame()) co_return;
    result = ResultOf(co_await WriteNode(RecordPath() + "/userName", PrintRecord(name)));
}

Task PushAllUserData(SyncResult& result) {
    result = SyncResult::Failed;
    if (!CloudManager::OwnsLocalGame()) co_return;
    co_await PushLocalGame(result);
    // A refused name gets one second attempt, under the name the database holds. If that name
    // cannot be read, the result stays NameTaken.
    if (result != SyncResult::NameTaken) co_return;
    bool isTakenBack = false;
    co_await TakeBackStoredName(isTakenBack);
    if (isTakenBack) co_await PushLocalGame(result);
}

Task PushDefaultUserData(SyncResult& result) {
    CloudUserData record;
    record.SetupDefault(WorldClockManager::GetCurrentTime());
    record.lastDeviceID = DeviceId();
    record.userName = CloudManager::DefaultName();
    co_await PushUserDataIE(record.Print(), result);
    // The defaults are adopted only once the upload has succeeded. If the file then fails, the
    // result is Failed, but the record exists and the next SyncDownUserData downloads it.
    if (result == SyncResult::Done) result = Adopt(record);
}

}  // namespace gw::RecordSync
