#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/event.hpp"

namespace gw {

struct LocalData;
struct PlayerRecords;

/// Keeps the player's records in a file on the device, and hands them to the managers that own them.
class LocalDataManager {
public:
    static inline Event<> OnBeforeSaveLocalData;

    /// The account that the local records belong to.
    static inline std::string localUserId;
    static inline std::string localUserName;
    /// The managers hold records, as they do from the reading of the file on; before, there is nothing to gather.
    static inline bool isInstalled = false;

    /// Reads the file. One that is missing, or damaged and therefore set aside, gives a new player's game.
    static void InitLocalData();
    /// Installs and writes a new player's game for an account, or by default for none.
    static void SetDefaultLocalData(std::string id = "unknow", std::string userName = "unknow");
    static void SetAllLocalDatas(const LocalData& data);

    /// Gives each manager its record. They are shared, not copied.
    static void InstallRecords(const PlayerRecords& records);
    /// The managers' live records with the account's id and name.
    static LocalData Gather();

    /// Writes the file as things stand. False if that failed, which leaves the old file whole.
    static bool SaveLocalData();
    /// Raises OnBeforeSaveLocalData, then writes the file and the preferences. Before the sign-in has counted the time
    /// away it does nothing, since the stamp would erase that time. True if the file was written.
    static bool StampAndSave();

    /// Moves the file to a name that nothing overwrites, if it holds an account's game.
    static void KeepAside();

    static std::filesystem::path FilePath();
};

}  // namespace gw
