#include <chrono>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "driver/own_process.hpp"
#include "events/slot_machine/slot_rules.hpp"
#include "missions/main/main_mission_data.hpp"
#include "playthrough/bot.hpp"
#include "playthrough/chronicle.hpp"
#include "support/temp_folder.hpp"

using namespace gw;
using namespace std::chrono_literals;

namespace {

/// When and how a kind of player plays, and the pace that it should feel.
struct Habits {
    bot::Manner manner;
    /// After noon, every day.
    std::vector<std::chrono::minutes> sittingStarts;
    /// Each sitting lasts a time drawn from this range.
    std::chrono::seconds shortestSitting;
    std::chrono::seconds longestSitting;
    int lastDay = 0;
    bot::PaceLimits limits;
};

/// Sits down at noon and in the evening of every day, and taps as quickly as the game allows.
const Habits attentive{
    .sittingStarts = {0h, 8h},
    .shortestSitting = 35min,
    .longestSitting = 35min,
    .lastDay = 60,
    .limits = {.firstUpgrade = {{0, 1}},
               .firstVictory = {{0, 5}},
               .firstChapter = {{0, 20}},
               .longestLull = {{0, 60}},
               .allChapters = {{15, 40}},
               .spreadOver = {{10, 30}}},
};

/// Looks in for a few minutes four times a day, takes its time over each tap, and keeps diamonds back.
const Habits casual{
    .manner = {.tapLeast = 2,
               .tapMost = 4,
               .moveLeast = 2,
               .moveMost = 4,
               .readSeconds = 1,
               .diamondReserve = 100,
               .purchasesPerFactory = 5},
    .sittingStarts = {0h, 3h + 30min, 7h, 10h},
    .shortestSitting = 5min,
    .longestSitting = 20min,
    .lastDay = 150,
    .limits = {.firstChapter = {{10, 25}},
               .secondChapter = {{30, 90}},
               .longestLull = {{0, 15}},
               .allChapters = {{20, 60}}},
};

}  // namespace

int main(int argc, char** argv) {
    DriverOptions game;
    bot::BotOptions options{.chapters = chapterCount};
    bool isCasual = false;
    CLI::App command("Plays Goldwall from a new player's start, by taps alone, and checks its pace.",
                     "goldwall-playthrough");
    command.add_option("--seed", game.seed, "The same seed gives the same game");
    command.add_option("--chapters", options.chapters, "Stop after so many")->check(CLI::Range(1, chapterCount));
    command.add_option("--data-dir", game.dataFolder, "An empty folder to leave the save in");
    command.add_flag("--casual", isCasual, "Play in short sittings, a few times a day, slowly and sparing diamonds");
    command.add_flag("--verbose", options.isVerbose, "Print the standing after each sitting, and every mishap");
    CLI11_PARSE(command, argc, argv);

    const Habits& habits = isCasual ? casual : attentive;
    const TempFolder scratch;
    if (game.dataFolder.empty()) game.dataFolder = scratch.Path();
    options.luckyBet = static_cast<int>(game.seed % SlotRules::betCoeff.size());
    options.manner = habits.manner;
    std::mt19937_64 random(game.seed);
    std::uniform_int_distribution<std::chrono::seconds::rep> sittingLength(habits.shortestSitting.count(),
                                                                           habits.longestSitting.count());
    const std::chrono::sys_seconds firstNoon = game.startTime;
    const Shared<bot::Chronicle> chronicle;
    if (options.isVerbose && habits.limits.longestLull) chronicle->reportedLull = habits.limits.longestLull->most * 60;
    double length = 0;
    const auto sitDown = [&] {
        Driver driver(game);
        bot::Bot(driver, *chronicle, options).Play(length);
    };

    for (; chronicle->day <= habits.lastDay; ++chronicle->day) {
        for (const std::chrono::minutes start : habits.sittingStarts) {
            game.startTime = firstNoon + std::chrono::days(chronicle->day - 1) + start;
            options.seed = game.seed;
            length = static_cast<double>(sittingLength(random));
            if (!RunInOwnProcess(sitDown)) return EXIT_FAILURE;
            if (chronicle->chaptersDone >= options.chapters)
                return chronicle->CheckPace(habits.limits) ? EXIT_SUCCESS : EXIT_FAILURE;
            // Or every sitting would draw the same numbers. The stride keeps the runs of neighbouring seeds apart.
            game.seed += 1000;
        }
    }
    fmt::print(stderr, "stuck: not finished after {} days\n", habits.lastDay);
    return EXIT_FAILURE;
}
