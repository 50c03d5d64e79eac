/*
 * Three public functions tag a message with its level and hand it to one shared writer, which
 * formats and prints only while the debug flag is set.
 */
#include "core/toolbox/debug_manager.hpp"

#include <cstdio>

#include <fmt/format.h>

namespace gw::DebugManager {
namespace {

void Write(std::string_view level, std::string_view message) {
    if (isDebug) std::fputs(fmt::format("[{}] {}\n", level, message).c_str(), stderr);
}

}  // namespace

void Log(std::string_view message) {
    Write("info", message);
}

void LogWarning(std::string_view message) {
    Write("warning", message);
}

void LogError(std::string_view message) {
    Write("error", message);
}

}  // namespace gw::DebugManager
