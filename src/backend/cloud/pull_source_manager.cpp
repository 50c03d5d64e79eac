/*
 * Brings in what the operator publishes, through reads that tasks await. CheckMaintainAndUpgrade
 * decides whether play may go on, asking for maintenance first and the version second.
 * PullCommonData fills the game data, event windows and gift codes, then raises
 * AfterPullCommonDataDone. Its helper PullModules starts from the shipped data and fetches just
 * the modules whose version differs. Results are kept in the class's static members, apart from
 * the game data, which goes to SetGameData.
 */
#include "backend/cloud/pull_source_manager.hpp"

#include <fmt/format.h>

#include "backend/cloud/service_call.hpp"
#include "backend/game_data/game_data_module.hpp"
#include "core/app/game_controller.hpp"
#include "core/app/online.hpp"
#include "core/app/version.hpp"
#include "core/data/record_json.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "core/toolbox/master.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr std::string_view normalUserPath = "Users";
constexpr std::string_view devUserPath = "Dev users";

/// The node's value, or 0 or false if it has no such value.
template <class T>
T ValueOf(const online::Snapshot& node) {
    // A missing or mistyped node makes ReadRecord throw, and the caller gets the zero value
    // instead.
    try {
        return ReadRecord<T>(node.Json());
    } catch (const DataError&) {
        return {};
    }
}

struct ModuleRead {
    const GameDataModule* module;
    ServiceCall call;
};

std::vector<ModuleRead> ReadChangedModules(const CloudCommonData& shipped, const online::Snapshot& versions) {
    std::vector<ModuleRead> reads;
    for (const GameDataModule& module : GameDataModules()) {
        // The versions are compared as text for equality, not order: with "3" shipped and "2"
        // published, the module is still read. This lets the operator go back to an older one.
        if (versions.Child(module.versionKey).Text() == shipped.*module.shippedVersion) continue;
        reads.push_back({&module, ReadNode(fmt::format("Module/{}", module.nodeName))});
    }
    return reads;
}

}  // namespace

void PullSourceManager::Configure(const Attributes& attributes) {
    attributes.Read("dev", isDev);
    // Paths to player records are built from this, so it must be set before any of them is read or
    // written.
    userPath = isDev ? devUserPath : normalUserPath;
}

bool PullSourceManager::IsSwitchedOn(const online::Snapshot& flag) {
    return ValueOf<bool>(flag);
}

Task PullSourceManager::CheckMaintainAndUpgrade(Admission& result) {
    const Answer maintain = co_await ReadNode("Maintain");
    if (maintain.IsOk()) {
        isMaintain = IsSwitchedOn(maintain.value.Child("isActive"));
        urlMaintain = maintain.value.Child("url").Text();
    }
    if (isMaintain) {
        result = Admission::Maintenance;
        co_return;
    }

    const Answer version = co_await ReadNode("Version");
    if (version.IsOk()) {
        diamondUpdateVer = ValueOf<int>(version.value.Child("diamond update ver"));
        verGame = version.value.Child("ver android").Text();
        linkStore = version.value.Child("link android").Text();
    }
    // Negative means this build is older than the published one, positive that it is newer, which
    // marks a test game. Versions that cannot be compared count as equal and let the player in.
    const int order = Master::CheckVer(appVersion, verGame).value_or(0);
    GameController::isTestGame = order > 0;
    result = order < 0 ? Admission::UpdateRequired : Admission::GoOn;
}

Task PullSourceManager::PullCommonData() {
    if (isPullCommonData) co_return;
    // Both reads are sent before the modules are awaited, so that the waits overlap.
    const ServiceCall eventsRead = ReadNode("Events");
    const ServiceCall codesRead = ReadNode("GiftCodes");
    co_await PullModules();

    const Answer events = co_await eventsRead;
    if (!events.IsOk()) DebugManager::LogError("pull events stats faul");
    eventWindows = ReadEventWindows(events.value.Json());
    const Answer codes = co_await codesRead;
    if (!codes.IsOk()) DebugManager::LogError("pull gift code stats faul");
    giftCodes = ReadGiftCodes(codes.value.Json());

    AfterPullCommonDataDone.Raise();
    isPullCommonData = true;
}

// Loads the shipped data only to see whether it throws, and discards it. The embedded services, if
// there are any, are asked only once that has passed.
std::optional<std::string> PullSourceManager::DamagedShippedFile() {
    try {
        CloudCommonData::LoadShipped(Engine::GetDevice().AssetsFolder());
    } catch (const DataError& error) {
        fmt::print(stderr, "goldwall: {} cannot be used: {}\n", CloudCommonData::shippedFileName, error.what());
        return std::string(CloudCommonData::shippedFileName);
    }
    online::EmbeddedControl* services = Online().Embedded();
    return services ? services->DamagedShippedFile() : std::nullopt;
}

Task PullSourceManager::PullModules() {
    const Answer versions = co_await ReadNode("Version");
    // Modules are installed into this local copy, and GameData() changes only when SetGameData
    // receives the finished whole.
    CloudCommonData data = CloudCommonData::LoadShipped(Engine::GetDevice().AssetsFolder());
    const std::vector<ModuleRead> reads = ReadChangedModules(data, versions.value);
    for (const ModuleRead& read : reads) {
        const Answer node = co_await read.call;
        if (node.IsOk()) {
            read.module->Install(node.value.Json(), data);
        } else {
            DebugManager::LogError(read.module->failText);
        }
    }
    SetGameData(std::move(data));
}

}  // namespace gw
