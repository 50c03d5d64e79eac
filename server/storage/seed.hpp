#pragma once

#include <filesystem>

#include "server/storage/calendar.hpp"
#include "server/storage/store.hpp"

namespace gw::server {

/// Gives a new database its starting tree, with dates counted from `now`. In an older one, brings "Module" and
/// "Version" up to date with Data/seed.json, except for what the operator has changed.
void Seed(Store& store, const std::filesystem::path& assetsFolder, Time now);

}  // namespace gw::server
