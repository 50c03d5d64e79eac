/*
 * Fixture for tests that compare one number, the player's level, in three places: the running
 * game, the save file and the cloud record. Tests change it in one place, let the driver advance
 * the game, and look at the others. The server it edits is the one embedded in the game.
 */
#pragma once

#include <fmt/format.h>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/internet_checker.hpp"
#include "core/app/online.hpp"
#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "driver/player_record.hpp"
#include "support/game_test.hpp"

namespace gw {

/// The whole game, in which the player's level stands for their progress.
class AccountTest : public GameTest {
protected:
    static constexpr float savePeriod = 15;

    static int& Level() { return UserAssetManager::Instance->data->level; }
    static LocalData SavedFile() {
        return LocalData::Parse(device::ReadFile(LocalDataManager::FilePath()).value_or(""));
    }
    static int FileLevel() { return SavedFile().userAssetData->level; }

    static online::EmbeddedControl& Server() { return *Online().Embedded(); }
    // Without a key this is the whole record, "Users/<id>"; with one it is a path below it. The id
    // is that of the account signed in at the time of the call.
    static std::string RecordPath(std::string_view key = {}) {
        return fmt::format("Users/{}{}{}", CloudManager::UserId(), key.empty() ? "" : "/", key);
    }
    static std::string CloudLevel() { return Server().Get(RecordPath("userAssetData/level")).Text(); }

    void StartAtLevel(int level) {
        StartAtHome([level](LocalData& record) { record.userAssetData->level = level; });
    }

    /// A whole run that reaches a level, and lasts until that has been uploaded.
    void PlayToLevel(int level, const std::function<void()>& beforeClosing = {}) {
        options.editRecord = SkipIntro;
        RunOnce([&] {
            driver->UntilScene("MainMenu");
            Level() = level;
            driver->Wait(savePeriod);
            // Runs after the upload, so changes made here are not waited for.
            Call(beforeClosing);
        });
    }
};

}  // namespace gw
