/*
 * Plays a script line by line, giving each run of the game a process of its own. A "restart" line
 * ends RunGame, and the loop in main starts it again with the clock moved on, until the script
 * runs out or a run fails. Between runs, the open script keeps its read position, Progress carries
 * time and line count, and the data folder keeps the saves.
 */
#include <ctime>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "driver/driver.hpp"
#include "driver/own_process.hpp"
#include "driver/player_record.hpp"
#include "driver/script.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace gw;

/// Where a script stands between two runs of the game.
struct Progress {
    // The start time of the next run, moved on by "restart".
    std::chrono::sys_seconds time;
    int line = 0;
    bool finished = false;
};

/// A byte at a time, so that the next run's process finds the file exactly where this one stopped.
std::optional<std::string> ReadLine(int file) {
    std::string line;
    // The newline check comes before the append, so the newline never becomes part of the line.
    for (char letter = 0; read(file, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    // A last line without a newline still counts. A blank line comes back as an empty string, so
    // it does not end the script.
    return line.empty() ? std::nullopt : std::optional(line);
}

/// Runs the game until the script ends or says "restart".
void RunGame(DriverOptions options, int script, Progress& progress) {
    constexpr std::string_view restart = "restart";
    options.startTime = progress.time;
    Driver driver(options);
    while (const std::optional<std::string> line = ReadLine(script)) {
        ++progress.line;
        if (line->starts_with(restart)) {
            // A bare "restart" reads as 0 seconds. "restart 3600" starts the next run an hour
            // after this one's current time.
            progress.time = driver.Now() + std::chrono::seconds(std::atoll(line->c_str() + restart.size()));
            return;
        }
        try {
            RunCommand(driver, *line);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}: {}: {}", progress.line, *line, error.what()));
        }
        // Lets a reader on a pipe see a command's output before the next one runs.
        std::fflush(stdout);
    }
    progress.finished = true;
}

std::chrono::sys_seconds ParseTime(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts)) {
        throw CLI::ValidationError("--time", "write it as 2027-01-06T12:00:00");
    }
    // timegm reads the fields as UTC, whatever the machine's time zone.
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::string scriptFile;
    CLI::App command("Plays Goldwall without a window, from a script.", "goldwall-drive");
    command.add_option("script", scriptFile, "The commands (default: standard input)")->check(CLI::ExistingFile);
    command.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: a temporary folder)");
    command.add_option("--server", options.serverUrl, "Play on this server");
    command.add_option("--seed", options.seed, "The same seed gives the same game");
    command.add_option_function<std::string>(
        "--time", [&](const std::string& text) { options.startTime = ParseTime(text); },
        "The embedded server's time at the start, in UTC");
    command
        .add_option_function<std::string>(
            "--record", [&](const std::string& file) { options.editRecord = RecordFromFile(file); },
            "Start from this player record; what it leaves out is a new player's, after the intro")
        ->check(CLI::ExistingFile);
    command.footer("Commands:\n" + DescribeCommands() +
                   "  restart [SECONDS]           close the game, and start it again that much later\n");
    CLI11_PARSE(command, argc, argv);

    const TempFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    const int script = scriptFile.empty() ? STDIN_FILENO : open(scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
    // Must be shared memory, since RunGame changes it in another process and the loop reads it
    // here.
    Shared<Progress> progress({options.startTime});
    while (!progress->finished) {
        if (!RunInOwnProcess([&] { RunGame(options, script, *progress); })) return 1;
        // Only the first run starts from the record; applied again, it would replace what the
        // script has played so far.
        options.editRecord = {};
    }
}
