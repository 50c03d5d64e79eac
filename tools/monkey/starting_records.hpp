#pragma once

#include <map>
#include <string>

#include "driver/player_record.hpp"

namespace gw {

/// The players that the monkey can start as: "new" (an empty edit, for a first start), "middle" and "late".
const std::map<std::string, RecordEdit>& StartingRecords();

}  // namespace gw
