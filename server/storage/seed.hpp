#pragma once

#include <filesystem>
#include <string_view>

#include "server/storage/calendar.hpp"
#include "server/storage/store.hpp"

namespace gw::server {

/// Gives a new database its starting tree, with dates counted from `now`. In an older one, brings "Module" and
/// "Version" up to date with Data/seed.json, except for what the operator has changed.
void Seed(Store& store, const std::filesystem::path& assetsFolder, Time now);

/// The file in the assets' "Data" folder that Seed starts from.
inline constexpr std::string_view seedFileName = "seed.json";
/// Reads that file and the files it refers to as Seed does, and throws std::exception if Seed could not use them.
void CheckSeed(const std::filesystem::path& assetsFolder);

}  // namespace gw::server
