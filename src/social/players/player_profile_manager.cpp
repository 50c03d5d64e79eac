/*
 * Resolves player ids to profiles and cities, sharing one entry per id in `listViewedPlayerData`
 * between the askers. A static call starts a task on the instance, which finds or makes the entry,
 * starts whatever download it still needs, waits for one already running, and then answers the
 * callback. The city path goes through the profile first, because only a real player's city is
 * read. The list of recent ids is built apart from this, and also supplies names for simulated
 * opponents.
 */
#include "social/players/player_profile_manager.hpp"

#include <algorithm>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "core/toolbox/master.hpp"
#include "platform/engine/random.hpp"
#include "social/foreign_text.hpp"
#include "social/players/player_lookup.hpp"

namespace gw {
namespace {

constexpr std::size_t fillerIdLength = 10;
constexpr int fillerLetterCount = 25;
constexpr int idNameLength = 8;

std::string FillerId() {
    std::string id(fillerIdLength, 'A');
    for (char& letter : id) letter = static_cast<char>('A' + Random::Range(0, fillerLetterCount));
    return id;
}

std::string NameFromId(std::string_view id) {
    return CleanForeignText(id, idNameLength);
}

}  // namespace

void PlayerProfileManager::InitListRecentUsers() {
    // A read still under way is stopped first, since two tasks would otherwise write to the same
    // `listRecentId`.
    Instance->recentListRead.Stop();
    Instance->recentListRead = Instance->StartTask(Instance->RebuildRecentList());
}

Task PlayerProfileManager::RebuildRecentList() {
    co_await PlayerLookup::PullListRecentUser(listRecentId);
    // Counted before the player's own id is erased and the made-up ids are added, so that the
    // place picked below is a place in the shared list as it was read.
    const int sharedCount = static_cast<int>(listRecentId.size());
    const bool wasListed = std::erase(listRecentId, CloudManager::UserId()) > 0;
    if (!wasListed && !PullSourceManager::isDev) PlayerLookup::PushIdUserToRecentList(Random::Range(0, sharedCount));
    while (listRecentId.size() < minRecentCount) listRecentId.push_back(FillerId());
}

std::string PlayerProfileManager::GetRandomNameId() {
    const auto& ids = Instance->listRecentId;
    // Before the list has been read there is nothing to pick from, so an id is made up on the
    // spot.
    return NameFromId(ids.empty() ? FillerId() : Master::RandomInList(ids));
}

PlayerProfileManager::ViewedPlayerData& PlayerProfileManager::EntryOf(const std::string& id) {
    const auto [entry, isNew] = listViewedPlayerData.try_emplace(id);
    // Only a new entry is named after its id; on later asks this would overwrite a downloaded name
    // or one set by `DressPlaceholder`.
    if (isNew) entry->second.profileData.playerName = NameFromId(id);
    return entry->second;
}

void PlayerProfileManager::GetPlayerProfile(std::string id, OnProfile onDone) {
    Instance->StartTask(Instance->AnswerProfile(std::move(id), std::move(onDone)));
}

Task PlayerProfileManager::DownloadProfile(std::string id, ViewedPlayerData& entry) {
    if (entry.profileDownload != Download::NotStarted && entry.profileDownload != Download::Failed) co_return;
    // Set with no wait since the check above, so a second ask for the same id finds it running and
    // returns instead of downloading again.
    entry.profileDownload = Download::Running;
    std::optional<PlayerProfileData> profile;
    bool answered = false;
    co_await PlayerLookup::PullPlayerProfileData(id, profile, answered);
    // Half a profile would show a real player with the level and avatar of nobody.
    entry.isRealId = profile.has_value() && answered;
    if (entry.isRealId) entry.profileData = *profile;
    // An answer without a profile is a result too: the player is not real, and is not asked for
    // again. Only a missing answer counts as a failure.
    entry.profileDownload = answered ? Download::Done : Download::Failed;
}

Task PlayerProfileManager::AnswerProfile(std::string id, OnProfile onDone) {
    ViewedPlayerData& entry = EntryOf(id);
    co_await DownloadProfile(id, entry);
    // `DownloadProfile` returns at once when another task is downloading the same profile, so the
    // wait for that one happens here. If it fails, this ask is answered with the failure as well.
    co_await Until([&entry] { return entry.profileDownload != Download::Running; });
    Call(onDone, entry.isRealId, entry.profileData);
}

void PlayerProfileManager::GetPlayerMap(std::string id, OnMap onDone) {
    Instance->StartTask(Instance->AnswerMap(std::move(id), std::move(onDone)));
}

Task PlayerProfileManager::AnswerMap(std::string id, OnMap onDone) {
    ViewedPlayerData& entry = EntryOf(id);
    // A profile that could not be read is asked again first, so that the city is not shown as nobody's.
    co_await DownloadProfile(id, entry);
    co_await Until([&entry] { return entry.profileDownload != Download::Running; });
    if (entry.isRealId && (entry.mapDownload == Download::NotStarted || entry.mapDownload == Download::Failed)) {
        entry.mapDownload = Download::Running;
        std::optional<PlayerMapData> map;
        co_await PlayerLookup::PullPlayerMapData(id, map);
        if (map) entry.mapData = std::move(*map);
        entry.mapDownload = map ? Download::Done : Download::Failed;
    }
    co_await Until([&entry] { return entry.mapDownload != Download::Running; });
    // A player who is not real gets the untouched default city. A real one whose city failed gets
    // null, and so does anyone whose profile failed, since `isRealId` is then false without
    // meaning anything.
    const bool isKnown =
        entry.profileDownload == Download::Done && (!entry.isRealId || entry.mapDownload == Download::Done);
    Call(onDone, entry.profileData, isKnown ? &entry.mapData : nullptr);
}

const PlayerProfileData& PlayerProfileManager::DressPlaceholder(const std::string& id, const std::string& name,
                                                                int avaId) {
    PlayerProfileData& profile = Instance->EntryOf(id).profileData;
    profile.playerName = name;
    profile.avaId = avaId;
    return profile;
}

}  // namespace gw
