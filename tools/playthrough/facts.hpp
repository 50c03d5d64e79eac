#pragma once

#include <vector>

#include "core/number/currency.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/main/main_mission_chapter.hpp"

namespace gw {
struct BattleData;
struct GoldMineData;
}  // namespace gw

/// What the bot knows. It only ever reads the game's state.
namespace gw::bot {

/// Near enough to decide by.
double Roughly(const Number& number);
double Owned(CurrencyType type);
int PlayerLevel();
const GoldMineData& Mine();
const BattleData& Army();
const MainMissionData& Missions();
/// The daily missions claimed today.
int DailyClaims();

/// How much the running daily mission still asks for, if it is of this kind: 0 once it is done or the day's are over.
int DailyStillWanted(DailyMissionName kind);

/// The current chapter's unfinished tasks: all of them, and those of one kind.
std::vector<MissionTask> OpenTasks();
std::vector<MissionTask> OpenTasks(MissionKind kind);
/// How much of a task the current chapter still asks for.
int StillWanted(MissionTask task);
inline bool IsWanted(MissionTask task) {
    return StillWanted(task) > 0;
}

}  // namespace gw::bot
