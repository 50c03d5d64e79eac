#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "driver/own_process.hpp"
#include "support/temp_folder.hpp"

namespace gw {

/// The whole game under a driver, on the embedded services and an empty data folder.
class GameTest : public testing::Test {
protected:
    /// Starts the game from `options`. Once in a test: `RunOnce` is for several starts.
    Driver& Launch() { return driver.emplace(options); }

    /// Starts as a player who has seen the intro and the news, with any further changes to the record, and waits until
    /// the home scene takes input.
    Driver& StartAtHome(const std::function<void(LocalData&)>& editRecord = {});

    /// Starts the game in a process of its own, plays `body` and closes the game. The next run keeps the data folder
    /// and begins a moment later.
    void RunOnce(const std::function<void()>& body) {
        const Shared<std::chrono::sys_seconds> endTime(options.startTime);
        const bool passed = RunInOwnProcess([&] {
            Launch();
            body();
            *endTime = driver->Now();
            driver.reset();
            if (HasFailure()) throw DriveError("an expectation failed");
        });
        options.editRecord = {};
        options.startTime = *endTime + std::chrono::seconds(1);
        ASSERT_TRUE(passed);
    }

    TempFolder dataFolder;
    DriverOptions options{.dataFolder = dataFolder.Path()};
    std::optional<Driver> driver;
};

}  // namespace gw
