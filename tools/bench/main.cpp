/*
 * Runs the benchmark groups named on the command line, or all that the machine can show, and gives
 * them their shared tools: clocks, memory readings, percentiles and the printing of results. The
 * arguments are checked in full before the first group starts, and the window density is settled
 * then too, so a group may read it at any time. An exception from a group ends the whole run with
 * status 1, and a wrong argument gives 2.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>

#include <fmt/format.h>

#include "bench/bench.hpp"
#include "platform/device/allocator.hpp"

namespace gw::bench {
namespace {

struct Group {
    std::string_view name;
    void (*run)();
    /// Left out of a run of them all where there is none.
    bool needsDisplay = false;
};

constexpr Group groups[] = {
    {"engine", BenchEngineFrame},   {"frames", BenchGameFrames},         {"loads", BenchGameLoads},
    {"memory", BenchGameMemory},    {"embedded", BenchEmbeddedServices}, {"server", BenchServerLoad},
    {"durable", BenchDurableSaves}, {"idle", BenchIdle, true},
};

float windowDensity = 0.5f;

double ClockMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A group asked for by name is wanted even without a display, and then has to report the lack
// itself, as the idle group does by throwing.
bool IsWanted(const Group& group, const std::vector<std::string_view>& names) {
    if (!names.empty()) return std::ranges::count(names, group.name) != 0;
    return !group.needsDisplay || std::getenv("DISPLAY") != nullptr;
}

int Run(std::vector<std::string_view> names) {
    // The flag is taken out of the list, so that on its own it still leaves no names and runs
    // every group.
    if (std::erase(names, "--full-size") != 0) windowDensity = 1;
    for (const std::string_view name : names) {
        if (std::ranges::count(groups, name, &Group::name) != 0) continue;
        fmt::print(stderr,
                   "Usage: goldwall-bench [--full-size] [GROUP...]\nWith no group it runs them all, those that "
                   "need a display only if DISPLAY names one:\n");
        for (const Group& group : groups) {
            fmt::print(stderr, "  {}{}\n", group.name, group.needsDisplay ? " (needs a display)" : "");
        }
        return 2;
    }
    // The table sets the order, and a group named twice still runs once.
    for (const Group& group : groups) {
        if (IsWanted(group, names)) group.run();
    }
    return 0;
}

}  // namespace

float WindowDensity() {
    return windowDensity;
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.6g} {}\n", name, value, unit);
    // Output to a pipe or a file is buffered, and a later crash would lose the results still held
    // there.
    std::fflush(stdout);
}

double ThreadMilliseconds() {
    return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double StatusMegabytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The kernel's kB are 1024 bytes, while the result is in millions of bytes. A field that
        // is not found gives 0.
        if (word == fmt::format("{}:", field)) status >> kibibytes;
    }
    return kibibytes * 1024 / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest rank: of 50 samples, a share of 0.5 picks the 25th smallest and 1 the
    // largest. Without samples, at() throws.
    return samples.at(static_cast<std::size_t>(std::max(1.0, std::ceil(share * samples.size()))) - 1);
}

}  // namespace gw::bench

int main(int argc, char** argv) {
    // Measures the game as it runs.
    gw::device::RestartWithHugePages(argv);
    try {
        return gw::bench::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "goldwall-bench: {}\n", error.what());
        return 1;
    }
}
