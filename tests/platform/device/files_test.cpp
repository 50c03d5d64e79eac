/*
 * Tests how files, the data folder and preferences hold up when something goes wrong. Two tests
 * lower the process's file size limit during one call, then check that the failure is reported and
 * nothing is lost. The rest cover files set aside, a data folder already in use, and preferences
 * that can't be parsed.
 */
#include <csignal>

#include <sys/resource.h>

#include "platform/device/device_test.hpp"

namespace gw::device {
namespace {

using DeviceFiles = FolderTest;

/// Makes writes fail part of the way through, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops, to 4 bytes; an unchanged hard limit lets the destructor raise
        // it again.
        const rlimit tiny{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Initialised before the constructor's body runs, so the signal is already ignored when the
    // limit drops. Otherwise a write past it would end the process.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(DeviceFiles, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    const auto file = folder / "new folder/save";
    ASSERT_FALSE(WriteFileAtomically(file, "old progress"));
    // The temporary lives until the whole expression ends, so the limit covers the write but is
    // lifted before the next line.
    EXPECT_TRUE((FullDisk(), WriteFileAtomically(file, "new progress")));
    EXPECT_EQ(ReadFile(file), "old progress");
    // One entry means the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_EQ(ReadFile(folder), std::nullopt);
}

TEST_F(DeviceFiles, SettingAsideNeverOverwritesAnEarlierOne) {
    const auto first = SetAside(Put("save", "one"));
    const auto second = SetAside(Put("save", "two"));
    EXPECT_EQ(ReadFile(first.value()), "one");
    EXPECT_EQ(ReadFile(second.value()), "two");
    EXPECT_EQ(SetAside(folder / "save"), std::nullopt);
}

TEST_F(DeviceFiles, OneCopyAtATimeHasADataFolderAndItsId) {
    const DeviceOptions options{"assets", folder / "data"};
    std::optional<HeadlessDevice> first(options);
    const std::string id = first->DeviceId();
    EXPECT_THAT([&] { HeadlessDevice second(options); }, FailsNaming("Another copy"));
    // The first device must let go of the folder before the next line can open it.
    first.reset();

    EXPECT_EQ(HeadlessDevice(options).DeviceId(), id);
    EXPECT_NE(HeadlessDevice({"assets", folder / "other"}).DeviceId(), id);
    EXPECT_THAT([&] { HeadlessDevice({"nowhere", folder}); }, FailsNaming("nowhere"));
}

TEST_F(DeviceFiles, PreferencesKeepTheirValuesAndTypesThroughAFailedFlush) {
    {
        Preferences preferences(folder / "p");
        preferences.SetFloat("volume", 0.9f);
        preferences.SetFloat("speed", 2);
        preferences.SetInt("level", -7);
        preferences.SetText("language", "Tiếng \xff");
        // A failed flush must keep the values, as only the end of this block can still save them.
        EXPECT_TRUE((FullDisk(), preferences.Flush()));
    }
    const Preferences preferences(folder / "p");
    EXPECT_EQ(preferences.GetFloat("volume"), 0.9f);
    EXPECT_EQ(preferences.GetFloat("speed"), 2);
    EXPECT_EQ(preferences.GetInt("level"), -7);
    EXPECT_EQ(preferences.GetText("language"), "Tiếng \uFFFD");
    EXPECT_EQ(preferences.GetInt("language", 5), 5);
}

TEST_F(DeviceFiles, UnreadablePreferencesGiveDefaults) {
    for (const char* text : {"", "{\"volume\": 0.", "[1]", "{\"volume\": 1e300}", "{\"volume\": null}"}) {
        const Preferences preferences(Put("p", text));
        EXPECT_FALSE(preferences.Has("volume")) << text;
    }
}

}  // namespace
}  // namespace gw::device
