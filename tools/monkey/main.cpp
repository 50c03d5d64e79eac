/*
 * Plays rounds of random actions and sums up the failures and the places reached. Each round has
 * its own seed and data folder and passes through one or more child processes, in which RunGame
 * starts the game and Play acts and checks. Progress is in shared memory, so the parent knows the
 * count even after a crash, and the places come back through a file.
 */
#include <fstream>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "driver/own_process.hpp"
#include "monkey/inspection.hpp"
#include "monkey/monkey.hpp"
#include "monkey/starting_records.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace gw;

/// Each round starts afresh from the record with the next seed, which keeps a replay short and a reset harmless.
constexpr int actionsPerRound = 1000;
// A run ends when the round's count reaches a multiple of this. A full round is a run of 700 and
// one of 300, unless the game quits earlier.
constexpr int actionsPerRun = 700;
constexpr int actionsPerWayHome = 125;
constexpr int actionsPerPicture = 5;
constexpr int actionsPerRecordCheck = 10;

struct Settings {
    std::uint64_t seed = 1;
    int actions = actionsPerRound;
    std::string record = "new";
    bool isTraced = false;
    std::filesystem::path failureShot;
    /// Every run of the game adds the places that it reaches, a line for each.
    std::filesystem::path placesFile;
};

/// Where a round stands between two runs of the game.
struct Progress {
    std::chrono::sys_seconds time;
    // Counts over the whole round. Play raises it before it acts, so the action that fails is
    // included.
    int actions = 0;
};

void Play(Driver& driver, const Settings& round, int& done) {
    // Each run draws afresh: seed 3 gives 3000 at first and 3700 after 700 actions. The next round
    // begins at 4000, so the values do not overlap while a round has at most 1000 actions.
    Monkey monkey(driver, round.seed * actionsPerRound + static_cast<unsigned>(done), round.isTraced);
    std::ofstream placesFile(round.placesFile, std::ios::app);
    std::set<std::string> places;
    // The condition comes last because a second run starts with 700 done, and 700 % 700 is already
    // 0.
    do {
        ++done;
        monkey.Act();
        CheckWords();
        if (done % actionsPerPicture == 0) driver.GetEngine().Draw();
        if (done % actionsPerRecordCheck == 0) CheckRecord();
        for (const std::string& place : PlacesInView()) {
            // The flush after each line keeps the places found so far if a later action crashes
            // the process.
            if (places.insert(place).second) placesFile << place << std::endl;
        }
        if (done % actionsPerWayHome == 0) {
            monkey.FindWayHome();
            if (!driver.GetEngine().HasQuit()) monkey.RunErrand();
        }
    } while (done < round.actions && done % actionsPerRun != 0 && !driver.GetEngine().HasQuit());
}

void RunGame(DriverOptions options, const Settings& round, Progress& progress) {
    options.startTime = progress.time;
    Driver driver(options);
    try {
        driver.RunFrames(3);
        Play(driver, round, progress.actions);
    } catch (const std::exception&) {
        // The list and the picture need the live driver, which is destroyed once the exception
        // leaves this function.
        fmt::print(stderr, "{}", driver.List());
        if (!round.failureShot.empty()) driver.Screenshot(round.failureShot);
        throw;
    }
    progress.time = driver.Now() + std::chrono::minutes(2);
}

/// Adds the actions that it got through to `total`. False if the game failed.
bool PlayRound(const Settings& round, int& total) {
    // Shared by all runs of the round, so that a later one finds what an earlier one saved.
    const TempFolder dataFolder;
    DriverOptions options{
        .dataFolder = dataFolder.Path(), .seed = round.seed, .editRecord = StartingRecords().at(round.record)};
    // Each weekday has events of its own.
    const Shared<Progress> progress({options.startTime + std::chrono::days(round.seed % 7)});
    bool passed = true;
    while (passed && progress->actions < round.actions) {
        // The child works on copies of the options and the round. Only what it writes through
        // progress reaches the parent.
        passed = RunInOwnProcess([&] { RunGame(options, round, *progress); });
        // Only the first run lays down a record. Doing so again would overwrite the save that the
        // next run is to continue from.
        options.editRecord = {};
    }
    total += progress->actions;
    fmt::print("seed {}: {} actions, {}\n", round.seed, progress->actions, passed ? "passed" : "FAILED");
    if (!passed) {
        // The count includes the failing action, so a replay ends there.
        fmt::print("  replay: goldwall-monkey --record {} --seed {} --actions {} --trace\n", round.record, round.seed,
                   progress->actions);
    }
    return passed;
}

void PrintPlaces(const std::filesystem::path& file) {
    std::map<std::string, std::set<std::string>> places;
    std::ifstream lines(file);
    // The name keeps the space in front of it, which sets it off from the colon when printed.
    for (std::string kind, name; lines >> kind && std::getline(lines, name);) places[kind].insert(name);
    for (const auto& [kind, names] : places) fmt::print("{} {}s:{}\n", names.size(), kind, fmt::join(names, ""));
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App command("Plays Goldwall at random, looking for crashes, missing words and dead ends.", "goldwall-monkey");
    command.add_option("--seed", settings.seed, "The same seed gives the same play");
    command.add_option("--actions", settings.actions, "How many to play")->check(CLI::PositiveNumber);
    command.add_option("--record", settings.record, "The player to start as")
        ->check(CLI::IsMember({"new", "middle", "late"}));
    command.add_flag("--trace", settings.isTraced, "Print every action");
    command.add_option("--shot", settings.failureShot, "Save the screen of a failure as this PNG file");
    CLI11_PARSE(command, argc, argv);

    const TempFolder scratch;
    settings.placesFile = scratch.Path() / "places";
    int total = 0;
    int failures = 0;
    Settings round = settings;
    // With seed 1, 2500 actions become rounds of 1000, 1000 and 500 with seeds 1, 2 and 3. A
    // failed round does not stop the ones after it.
    for (int left = settings.actions; left > 0; left -= actionsPerRound, ++round.seed) {
        round.actions = std::min(left, actionsPerRound);
        if (!PlayRound(round, total)) ++failures;
    }
    PrintPlaces(settings.placesFile);
    fmt::print("{} actions, {} failures\n", total, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
