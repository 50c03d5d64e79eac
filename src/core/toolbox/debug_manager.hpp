#pragma once

#include <string_view>

/// The game's diagnostic log, on the standard error stream.
namespace gw::DebugManager {

/// Nothing is written while this is false.
inline bool isDebug = false;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace gw::DebugManager
