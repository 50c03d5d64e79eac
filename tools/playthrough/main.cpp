#include <chrono>
#include <cstdlib>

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

/// The bot sits down at noon and in the evening of every day.
constexpr std::array sittingStarts{0h, 8h};
constexpr std::chrono::seconds sittingLength = 35min;
constexpr int lastDay = 60;

}  // namespace

int main(int argc, char** argv) {
    DriverOptions game;
    bot::BotOptions options{.chapters = chapterCount};
    CLI::App command("Plays Goldwall from a new player's start, by taps alone, and checks its pace.",
                     "goldwall-playthrough");
    command.add_option("--seed", game.seed, "The same seed gives the same game");
    command.add_option("--chapters", options.chapters, "Stop after so many")->check(CLI::Range(1, chapterCount));
    command.add_option("--data-dir", game.dataFolder, "An empty folder to leave the save in");
    command.add_flag("--verbose", options.isVerbose, "Print the standing after each sitting, and every mishap");
    CLI11_PARSE(command, argc, argv);

    const TempFolder scratch;
    if (game.dataFolder.empty()) game.dataFolder = scratch.Path();
    options.luckyBet = static_cast<int>(game.seed % SlotRules::betCoeff.size());
    const std::chrono::sys_seconds firstNoon = game.startTime;
    const Shared<bot::Chronicle> chronicle;
    const auto sitDown = [&] {
        Driver driver(game);
        bot::Bot(driver, *chronicle, options).Play(sittingLength.count());
    };

    for (; chronicle->day <= lastDay; ++chronicle->day) {
        for (const std::chrono::hours start : sittingStarts) {
            game.startTime = firstNoon + std::chrono::days(chronicle->day - 1) + start;
            if (!RunInOwnProcess(sitDown)) return EXIT_FAILURE;
            if (chronicle->chaptersDone >= options.chapters)
                return chronicle->CheckPace() ? EXIT_SUCCESS : EXIT_FAILURE;
            // Or every sitting would draw the same numbers. The stride keeps the runs of neighbouring seeds apart.
            game.seed += 1000;
        }
    }
    fmt::print(stderr, "stuck: not finished after {} days\n", lastDay);
    return EXIT_FAILURE;
}
