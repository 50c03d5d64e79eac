#pragma once

#include <string>

#include "core/language/text_data.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/main/main_mission_chapter.hpp"

namespace gw {

/// What a task asks for. A building's name in it is already translated, so ask again after a change of language.
TextData DescribeTask(MissionTask task, int mileStone);
TextData DescribeTask(DailyMissionName kind, int mileStone);

/// The name of a picture of what a task is about.
std::string TaskIcon(MissionTask task);
std::string TaskIcon(DailyMissionName kind);

}  // namespace gw
