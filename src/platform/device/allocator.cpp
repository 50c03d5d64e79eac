#include "platform/device/allocator.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

#include <malloc.h>
#include <sys/auxv.h>
#include <unistd.h>

namespace gw::device {
namespace {

constexpr int sizeForOwnMapping = 4 << 20;
constexpr std::string_view tunables = "GLIBC_TUNABLES";
constexpr std::string_view hugePagesSetting = "glibc.malloc.hugetlb=";
constexpr std::string_view hugePages = "glibc.malloc.hugetlb=1";

}  // namespace

void ReturnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, sizeForOwnMapping);
}

void RestartWithHugePages(char** argv) {
    // A program run with more rights than its user has the allocator's settings taken from it, and would start again
    // for ever.
    if (getauxval(AT_SECURE) != 0) return;
    const char* set = std::getenv(tunables.data());
    // Whoever set it already has the last word.
    if (set && std::string_view(set).find(hugePagesSetting) != std::string_view::npos) return;
    const std::string wanted = set && *set ? std::string(set) + ":" + std::string(hugePages) : std::string(hugePages);
    if (setenv(tunables.data(), wanted.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

}  // namespace gw::device
