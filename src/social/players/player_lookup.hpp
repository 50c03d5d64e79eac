#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/time/task.hpp"
#include "social/players/player_data.hpp"

namespace gw {
struct Answer;
}

/// Reads what other players have stored, trusting none of it. Each step ends, and leaves alone what it could not read.
namespace gw::PlayerLookup {

/// 1 to 64 letters and digits. Any other id names nobody, and must not become part of a path.
bool IsWellFormedId(std::string_view id);

Task PullListRecentUser(std::vector<std::string>& ids);
/// Nobody waits for the write.
void PushIdUserToRecentList(int slot);
/// Stays empty unless a player with a name exists under the id. `answered` tells whether every read reached the
/// server: what one that did not reach it stands for is not known.
Task PullPlayerProfileData(std::string id, std::optional<PlayerProfileData>& profile, bool& answered);
/// Stays empty unless every read reached the server: half a city would show the rest at the first level.
Task PullPlayerMapData(std::string id, std::optional<PlayerMapData>& map);
/// The city that three answers make up, if all of them came.
std::optional<PlayerMapData> CityFrom(const Answer& factories, const Answer& buildings, const Answer& houses);
/// A name about which the server cannot be asked counts as taken.
Task CheckUniqueName(std::string name, bool& isUnique);

}  // namespace gw::PlayerLookup
