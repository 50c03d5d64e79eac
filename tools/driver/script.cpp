/*
 * Turns a line of text into calls on the driver. RunCommand looks the first word up in the table
 * of commands and hands the same word stream to that entry's function, which takes its arguments
 * from it in order. The help is made from the same table, so a new entry there is all that a new
 * command needs.
 */
#include "driver/script.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/format.h>

#include "driver/driver.hpp"
#include "driver/player_record.hpp"
#include "driver/screen_query.hpp"

namespace gw {
namespace {

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(std::string_view line) : words(std::string(line)) {}

    // Takes the next word and converts it. A line that has run out, or a word that does not begin
    // as a T, throws.
    template <class T = std::string>
    T Next() {
        T value{};
        if (!(words >> value)) throw DriveError("an argument is missing or malformed");
        return value;
    }
    // Braces evaluate from left to right, so x leaves the stream before y.
    Vec2 NextPoint() { return {Next<float>(), Next<float>()}; }
    // Looks at the next character without taking it, so "4" counts as a number but "-4" and ".5"
    // do not. At the end of the line peek gives EOF, which is no digit, and LimitSeconds falls
    // back to 30.
    bool NextIsNumber() { return std::isdigit((words >> std::ws).peek()); }
    float LimitSeconds() { return NextIsNumber() ? Next<float>() : 30; }
    // Keeps the spaces inside and at the end of the text, and is empty if nothing is left. The
    // record command then asks for the whole record.
    std::string Rest() {
        std::string rest;
        std::getline(words >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream words;
};

online::EmbeddedControl& EmbeddedServices() {
    if (!Online().Embedded()) throw DriveError("this needs the embedded services");
    return *Online().Embedded();
}

void Expect(Driver& driver, Arguments& arguments) {
    const std::string id = arguments.Next();
    const std::string expected = arguments.Rest();
    const std::string shown = driver.TextOf(id);
    if (shown.find(expected) == std::string::npos) throw DriveError(fmt::format("{} shows \"{}\"", id, shown));
}

// Compares text with text, so the JSON has to be spelled as dump spells it: [1,2] can match, but
// [1, 2] cannot, and the keys of an object must be in sorted order.
void ExpectRecord(Driver&, Arguments& arguments) {
    const std::string stored = RecordAt(arguments.Next());
    if (stored != arguments.Rest()) throw DriveError(fmt::format("the record holds {}", stored));
}

struct Command {
    std::string_view usage;
    std::string_view help;
    void (*run)(Driver&, Arguments&);

    // A usage without a space, such as "back", is the name as a whole, because find then gives
    // npos and substr takes everything.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

const Command commands[] = {
    {"wait SECONDS", "let time pass", [](Driver& driver, Arguments& in) { driver.Wait(in.Next<float>()); }},
    {"until ID [SECONDS]", "wait until it is visible",
     [](Driver& driver, Arguments& in) {
         // Read in a statement of its own, because the order in which a call's arguments are
         // evaluated is not fixed and the id has to leave the stream before the limit does.
         const std::string id = in.Next();
         driver.UntilVisible(id, in.LimitSeconds());
     }},
    {"gone ID [SECONDS]", "wait until it is not",
     [](Driver& driver, Arguments& in) {
         const std::string id = in.Next();
         driver.UntilGone(id, in.LimitSeconds());
     }},
    {"scene NAME", "wait until that scene has been loaded",
     [](Driver& driver, Arguments& in) { driver.UntilScene(in.Next()); }},
    {"tap ID | X Y", "tap, scrolling or panning to the id first",
     [](Driver& driver, Arguments& in) { in.NextIsNumber() ? driver.Tap(in.NextPoint()) : driver.Tap(in.Next()); }},
    {"drag X1 Y1 X2 Y2", "drag, in interface units from the bottom left",
     [](Driver& driver, Arguments& in) {
         const Vec2 from = in.NextPoint();
         driver.Drag(from, in.NextPoint());
     }},
    {"zoom FACTOR", "turn the wheel over the middle of the screen",
     [](Driver& driver, Arguments& in) { driver.Zoom(screenSize / 2.0f, in.Next<float>()); }},
    {"type TEXT", "type into the active field", [](Driver& driver, Arguments& in) { driver.Type(in.Rest()); }},
    {"back", "press Escape", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"intro", "go through a new player's intro", [](Driver& driver, Arguments&) { driver.PassIntro(); }},
    {"away SECONDS", "minimise the window", [](Driver& driver, Arguments& in) { driver.Away(in.Next<double>()); }},
    {"ls", "list what is visible", [](Driver& driver, Arguments&) { fmt::print("{}", driver.List()); }},
    {"expect ID TEXT", "fail unless its text contains this", Expect},
    {"record [/PATH]", "print the player's record, or a part of it",
     [](Driver&, Arguments& in) { fmt::print("{}\n", RecordAt(in.Rest())); }},
    {"expect-record /PATH JSON", "fail unless that part of the record is this", ExpectRecord},
    {"shot FILE.png", "save a screenshot", [](Driver& driver, Arguments& in) { driver.Screenshot(in.Rest()); }},
    {"services on|off", "start or stop the embedded services",
     [](Driver&, Arguments& in) { EmbeddedServices().SetRunning(in.Next() == "on"); }},
    {"set PATH JSON", "change the embedded database as its operator",
     [](Driver&, Arguments& in) {
         const std::string path = in.Next();
         EmbeddedServices().Set(path, in.Rest());
     }},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
    // Only a "#" in the very first place marks a comment. After a space it would be looked up as a
    // command.
    if (line.find_first_not_of(' ') == std::string_view::npos || line.starts_with('#')) return;
    Arguments arguments(line);
    const auto command = std::ranges::find(commands, arguments.Next(), &Command::Name);
    if (command == std::end(commands)) throw DriveError("there is no such command");
    command->run(driver, arguments);
    // Follows every command that succeeds, even one that only waits or prints, so a script needs
    // no check of its own.
    if (screen::ShowsMissingWord()) {
        throw DriveError("a word is missing from the language table:\n" + driver.List());
    }
}

std::string DescribeCommands() {
    std::string lines;
    // Pads the usage to 28 columns. A longer one would push its help out of line.
    for (const Command& command : commands) lines += fmt::format("  {:<28}{}\n", command.usage, command.help);
    return lines;
}

}  // namespace gw
