#include "platform/device/allocator.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace gw::device {
namespace {

constexpr int sizeForOwnMapping = 4 << 20;
constexpr std::string_view tunables = "GLIBC_TUNABLES";
constexpr std::string_view hugePagesSetting = "glibc.malloc.hugetlb=";
constexpr std::string_view hugePages = "glibc.malloc.hugetlb=1";

/// Where the allocator's own heap begins, which stays put while its end moves; 0 if the system does not say.
std::uintptr_t HeapStart() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("[heap]")) return std::stoull(line, nullptr, 16);
    }
    return 0;
}

void KeepHeapOnSmallPages() {
    static const std::uintptr_t start = HeapStart();
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (start == 0 || end <= start) return;
    // Only advice: the heap works as well without it.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_NOHUGEPAGE);
}

}  // namespace

void ReturnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, sizeForOwnMapping);
    KeepHeapOnSmallPages();
}

void GiveBackFreeRoom() {
    KeepHeapOnSmallPages();
    malloc_trim(0);
}

void HoldBackHugePages() {
    // Only advice: the program works as well without it.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
}

void AllowHugePages() {
    if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) != 1) return;
    KeepHeapOnSmallPages();
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}

void RestartWithHugePages(char** argv) {
    // A program run with more rights than its user has the allocator's settings taken from it, and would start again
    // for ever.
    if (getauxval(AT_SECURE) != 0) return;
    const char* set = std::getenv(tunables.data());
    // Whoever set it already has the last word.
    if (set && std::string_view(set).find(hugePagesSetting) != std::string_view::npos) {
        HoldBackHugePages();
        return;
    }
    const std::string wanted = set && *set ? std::string(set) + ":" + std::string(hugePages) : std::string(hugePages);
    if (setenv(tunables.data(), wanted.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

}  // namespace gw::device
