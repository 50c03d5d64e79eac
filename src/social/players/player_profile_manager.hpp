#pragma once

#include <map>

#include "platform/engine/scene/component.hpp"
#include "social/players/player_data.hpp"

namespace gw {

/// Knows the recently active players, and downloads each player's profile and city once in a run, or again at the
/// next ask after a download that did not reach the server.
///
/// An answer comes at once if it is known. It can come after its asker has gone, so wrap the callback in `Guard`.
class PlayerProfileManager : public Singleton<PlayerProfileManager> {
public:
    using OnProfile = std::function<void(bool isReal, const PlayerProfileData&)>;
    /// The city is null when it, or the profile before it, could not be read: no city is known to be the player's.
    using OnMap = std::function<void(const PlayerProfileData&, const PlayerMapData* city)>;

    /// Made-up players bring a shorter list up to this.
    static constexpr std::size_t minRecentCount = 299;

    /// The real players first, and never the player. Empty until the first sign-in's read has been answered.
    std::vector<std::string> listRecentId;
    /// The player whose profile is shown, or whose city is visited.
    std::string currentPlayerId;

    /// Reads the shared list, and enters the player in it.
    static void InitListRecentUsers();
    /// A name for a simulated opponent.
    static std::string GetRandomNameId();

    /// Whether the player's profile has been asked for in this run.
    static bool IsViewed(const std::string& id) { return Instance->listViewedPlayerData.contains(id); }
    /// A player who is not real is named after their id.
    static void GetPlayerProfile(std::string id, OnProfile onDone);
    /// Reads the profile first if it has not been read. The city of a player who is not real is a fresh one.
    static void GetPlayerMap(std::string id, OnMap onDone);
    /// Gives a player who has proved not to be real the name and avatar that they were met with.
    static const PlayerProfileData& DressPlaceholder(const std::string& id, const std::string& name, int avaId);

private:
    /// One that failed is tried again at the next ask: a read that did not reach the server says nothing of the player.
    enum class Download { NotStarted, Running, Done, Failed };

    struct ViewedPlayerData {
        bool isRealId = false;
        PlayerProfileData profileData;
        PlayerMapData mapData;
        Download profileDownload = Download::NotStarted;
        Download mapDownload = Download::NotStarted;
    };

    ViewedPlayerData& EntryOf(const std::string& id);
    Task RebuildRecentList();
    /// Reads the profile unless it has been read or is being read.
    Task DownloadProfile(std::string id, ViewedPlayerData& entry);
    Task AnswerProfile(std::string id, OnProfile onDone);
    Task AnswerMap(std::string id, OnMap onDone);

    /// Nothing is ever removed, so a task may keep a reference across its waits.
    std::map<std::string, ViewedPlayerData> listViewedPlayerData;
    TaskHandle recentListRead;
};

}  // namespace gw
