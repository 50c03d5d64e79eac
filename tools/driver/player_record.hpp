#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace gw {

struct LocalData;

using RecordEdit = std::function<void(LocalData&)>;

/// Before the game's first frame: signs a guest in and gives it a record, on the device and in the cloud.
void StartAsGuest(const RecordEdit& edit, std::chrono::sys_seconds now);
/// Lays a JSON file over the record of a player who has seen the intro. It may hold only some of the fields.
RecordEdit RecordFromFile(const std::filesystem::path& file);
/// Marks the intro and this version's news as seen.
void SkipIntro(LocalData& record);
/// A part of the running game's record as compact JSON, by a pointer such as "/userAssetData/level".
std::string RecordAt(const std::string& pointer);

}  // namespace gw
