/*
 * Gives the device tests their shared fixtures, a temporary folder and a headless device set up
 * with it, and a matcher for errors that name their cause.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/headless_device.hpp"
#include "support/temp_folder.hpp"

namespace gw::device {

/// Gives each test a folder of its own.
class FolderTest : public testing::Test {
protected:
    // The stream closes at the end of the statement, so the file is complete when its path is
    // returned.
    std::filesystem::path Put(const std::string& name, std::string_view contents) const {
        std::ofstream(folder / name) << contents;
        return folder / name;
    }

    static std::string Sample(const std::string& name) {
        return std::filesystem::absolute("tests/platform/device/data") / name;
    }

    // Declared before folder, which is initialised from it.
    TempFolder temporary;
    const std::filesystem::path folder = temporary.Path();
};

class DeviceTest : public FolderTest {
protected:
    HeadlessDevice device{{"assets", folder}};
};

inline auto FailsNaming(const std::string& words) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
}

}  // namespace gw::device
