/*
 * Builds a player's record before the game starts and reads it back while the game runs.
 * StartAsGuest signs in, applies an edit to a default record and stores it in the save file and
 * the database, with Await driving each call to the services to its end. RecordFromFile only makes
 * such an edit, so its file is read when the edit is applied.
 */
#include "driver/player_record.hpp"

#include <nlohmann/json.hpp>

#include "backend/cloud_save/cloud_user_data.hpp"
#include "core/app/online.hpp"
#include "core/app/version.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "driver/driver.hpp"

namespace gw {
namespace {

/// Makes a call to the services and waits for it to succeed.
template <class Request>
void Await(Request request) {
    std::optional<online::Status> outcome;
    request([&](online::Status status) { outcome = status; });
    while (!outcome) {
        // No frame runs during this loop, so it has to drive the services itself until the
        // callback sets the outcome.
        Online().Settle();
        Online().Poll(Engine::GetDevice().Seconds());
    }
    if (*outcome != online::Status::Ok)
        throw DriveError("cannot set the player up: " + std::string(Describe(*outcome)));
}

}  // namespace

void StartAsGuest(const RecordEdit& edit, std::chrono::sys_seconds now) {
    Await([](auto onDone) { Online().auth.SignInAnonymously(onDone); });
    const std::string id = Online().auth.CurrentUser()->id;
    LocalData record;
    record.SetupDefault(Date::ConvertToDate(now));
    record.userName = id.substr(0, 8);
    edit(record);
    // Set after the edit, which may replace the whole record and the id with it.
    record.userID = id;
    const std::string text = record.Print();
    // The game would quietly set an impossible record aside.
    LocalData::Parse(text);
    if (device::WriteFileAtomically(LocalDataManager::FilePath(), text)) throw DriveError("cannot write the save");
    const CloudUserData cloud{record, Engine::GetDevice().DeviceId(), record.userName};
    Await([&](auto onDone) { Online().database.SetJson("Users/" + id, cloud.Print(), onDone); });
}

RecordEdit RecordFromFile(const std::filesystem::path& file) {
    return [file](LocalData& record) {
        SkipIntro(record);
        auto json = nlohmann::json::parse(record.Print());
        // A merge patch keeps the fields that the file leaves out, replaces arrays whole and
        // removes a field that is null.
        json.merge_patch(nlohmann::json::parse(device::ReadFile(file).value_or("")));
        record = LocalData::Parse(json.dump());
    };
}

void SkipIntro(LocalData& record) {
    record.tutorialData->isTutIntroDone = true;
    record.userAssetData->lastVer = appVersion;
}

std::string RecordAt(const std::string& pointer) {
    if (!LocalDataManager::isInstalled) throw DriveError("the records have not been read yet");
    return nlohmann::json::parse(LocalDataManager::Gather().Print()).at(nlohmann::json::json_pointer(pointer)).dump();
}

}  // namespace gw
