#pragma once

#include <string>
#include <string_view>

namespace gw {

class Driver;

/// Runs one line of a script, printing what it asks to see. Blank lines and lines that start with "#" do nothing.
/// Throws DriveError.
void RunCommand(Driver& driver, std::string_view line);

/// A line for every command, for --help.
std::string DescribeCommands();

}  // namespace gw
