// The game keeps its managers in statics, so a process holds one run of it. Each test gets a process of its own here
// too, so that the tests run whole in one command as they do one by one.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/own_process.hpp"

namespace {

/// Passes on a test's own lines and leaves out the run's headers and totals, which the parent prints once.
class TestLines : public testing::EmptyTestEventListener {
public:
    explicit TestLines(testing::TestEventListener* printer) : printer(printer) {}

    void OnTestStart(const testing::TestInfo& info) override { printer->OnTestStart(info); }
    void OnTestPartResult(const testing::TestPartResult& result) override { printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& info) override { printer->OnTestEnd(info); }

private:
    std::unique_ptr<testing::TestEventListener> printer;
};

/// What gtest prints for --gtest_list_tests with the flags given.
std::string Listing() {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    gw::RunInOwnProcess([&] {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        GTEST_FLAG_SET(list_tests, true);
        if (RUN_ALL_TESTS() != 0) std::exit(EXIT_FAILURE);
    });
    close(ends[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) listing.append(buffer, count);
    close(ends[0]);
    return listing;
}

/// The full names of the tests that the flags select. The listing has "Suite." lines, each followed by "  Test"
/// lines; either may end in a "  # parameter" comment.
std::vector<std::string> SelectedTests() {
    std::vector<std::string> names;
    std::string suite;
    std::istringstream listing(Listing());
    for (std::string line; std::getline(listing, line);) {
        line = line.substr(0, line.find("  #"));
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;
        } else {
            names.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return names;
}

/// Runs one test by its full name, printing only its own lines.
bool RunOne(const std::string& name) {
    return gw::RunInOwnProcess([&] {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new TestLines(listeners.Release(listeners.default_result_printer())));
        GTEST_FLAG_SET(filter, name);
        if (RUN_ALL_TESTS() != 0) std::exit(EXIT_FAILURE);
    });
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const std::vector<std::string> names = SelectedTests();
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!RunOne(name)) failed.push_back(name);
    }
    fmt::print("[==========] {} tests ran, each in a process of its own.\n", names.size());
    fmt::print("[  PASSED  ] {} tests.\n", names.size() - failed.size());
    if (failed.empty()) return EXIT_SUCCESS;
    fmt::print("[  FAILED  ] {} tests, listed below:\n", failed.size());
    for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
    return EXIT_FAILURE;
}
