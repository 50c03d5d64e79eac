#include "platform/device/allocator.hpp"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace gw::device {
namespace {

/// The flags of each part of the allocator's own heap, as the system keeps them.
std::vector<std::string> HeapFlags() {
    std::ifstream maps("/proc/self/smaps");
    std::vector<std::string> flags;
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line begins with its addresses; the lines of its figures begin with their names.
        if (line.substr(0, line.find(' ')).find('-') != std::string::npos) inHeap = line.ends_with("[heap]");
        if (inHeap && line.starts_with("VmFlags:")) flags.push_back(line + " ");
    }
    return flags;
}

TEST(Allocator, GivingBackFreeRoomKeepsTheWholeHeapOnSmallPages) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator keeps its blocks in mappings of its own, not in the heap";
#endif
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 64; ++block) blocks.push_back(std::make_unique<char[]>(64 << 10));
    blocks.resize(8);
    GiveBackFreeRoom();
    const std::vector<std::string> flags = HeapFlags();
    ASSERT_FALSE(flags.empty());
    for (const std::string& line : flags) EXPECT_NE(line.find(" nh "), std::string::npos) << line;
}

TEST(Allocator, HugePagesHeldBackComeBackOnlyOnceTheHeapIsKeptOnSmallPages) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator keeps its blocks in mappings of its own, not in the heap";
#endif
    const auto heldBack = [] { return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1; };
    HoldBackHugePages();
    EXPECT_TRUE(heldBack());
    // The heap grows meanwhile, as it does while the game starts.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 64; ++block) blocks.push_back(std::make_unique<char[]>(64 << 10));
    AllowHugePages();
    EXPECT_FALSE(heldBack());
    for (const std::string& line : HeapFlags()) EXPECT_NE(line.find(" nh "), std::string::npos) << line;
}

}  // namespace
}  // namespace gw::device
