/*
 * Holds the fixed table of chapters and answers questions about the state of their tasks. The
 * table says what each task counts, while targets and rewards come from the game data under the
 * chapter's id. Saved progress is passed in by the caller and only read here. A task's order ties
 * it all together: the same index picks the task, its target, its saved value and its claimed
 * flag.
 */
#include "missions/main/main_mission_chapter.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "army/roster/battle_data.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"

namespace gw {
namespace {

// Not the whole enum, whose Event would hide the class.
using BuildingType::Barrack, BuildingType::Benefit, BuildingType::Gift, BuildingType::Honorable,
    BuildingType::MainBuilding, BuildingType::Survivor, BuildingType::TechCenter;
using enum ResourceHouseType;

constexpr MissionTask Build(BuildingType type) {
    return {MissionKind::buildBuilding, static_cast<int>(type)};
}

constexpr MissionTask Upgrade(BuildingType type) {
    return {MissionKind::upgradeBuilding, static_cast<int>(type)};
}

constexpr MissionTask Upgrade(ResourceHouseType type) {
    return {MissionKind::upgradeResHouse, static_cast<int>(type)};
}

// The overloads of Upgrade share a name but yield different kinds, so the type of the argument
// decides what is counted. Upgrade(Barrack) becomes an upgradeBuilding task, Upgrade(Garage) an
// upgradeResHouse task.
constexpr MissionTask Upgrade(FactoryLine line) {
    return {MissionKind::upgradeFactoryLine, static_cast<int>(line)};
}

constexpr MissionTask Refill(ResourceHouseType type) {
    return {MissionKind::buyResource, static_cast<int>(type)};
}

// Stores the tier below the goal: ReachTier(2) holds 1, and IsAlreadyMet then asks for a lowest
// tier above 1.
constexpr MissionTask ReachTier(int tier) {
    return {MissionKind::upgradeFactoryTier, tier - 1};
}

// The level is part of the task's identity, so Kill(4) and Kill(9) are different tasks and
// progress on one is not found under the other.
constexpr MissionTask Kill(int zombieLevel) {
    return {MissionKind::killZombie, zombieLevel};
}

// ShortForm(3) is 8, the bit that ProcessText tests for order 3. Bits are joined with | in the
// table.
constexpr unsigned ShortForm(int order) {
    return 1u << order;
}

// These kinds need no number, so it stays 0. Equality compares the number as well, so a task that
// is to match one of them has to hold 0 too.
constexpr MissionTask factories{MissionKind::buildFactory};
constexpr MissionTask diamonds{MissionKind::exploitDiamond};
constexpr MissionTask slotWins{MissionKind::winSlotMachine};
constexpr MissionTask freeSpins{MissionKind::spinFree};
constexpr MissionTask soldierLevels{MissionKind::upgradeSoliders};
constexpr MissionTask tankLevels{MissionKind::upgradeHeavyTank};

// An entry's place must equal its idChapter, because GetMainMissionChapterScript looks up by place
// and Stats() by idChapter. The order of tasks matters as well: saved values and claims are kept
// by place, so swapping two tasks would hand one's progress to the other. A task listed twice in a
// chapter would be found only at its first place.
constexpr std::array<MainMissionChapter, chapterCount> chapters{
    // Construction of a new base.
    MainMissionChapter{0,
                       {Build(MainBuilding), Build(Barrack), Build(Gift), Build(Benefit), Build(Survivor),
                        Build(TechCenter), Build(Honorable), factories}},
    // Focus on production.
    MainMissionChapter{1,
                       {Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time), Kill(0), Upgrade(FactoryLine::capacity),
                        freeSpins, Refill(House), Refill(Turbine), Refill(Security)},
                       ShortForm(3) | ShortForm(4) | ShortForm(5)},
    // City development.
    MainMissionChapter{2,
                       {factories, Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time), freeSpins, diamonds,
                        Upgrade(MainBuilding), Refill(Garage), slotWins},
                       ShortForm(6)},
    // Military upgrade.
    MainMissionChapter{3,
                       {Kill(1), soldierLevels, diamonds, factories, Upgrade(Barrack), freeSpins, Refill(Hospital),
                        Upgrade(MainBuilding)},
                       ShortForm(6)},
    // Kill zombies.
    MainMissionChapter{4,
                       {Kill(4), tankLevels, Upgrade(TechCenter), Upgrade(MainBuilding), Upgrade(FactoryLine::gold),
                        Upgrade(FactoryLine::time), factories, Refill(Hospital)},
                       ShortForm(7)},
    // Critical economy.
    MainMissionChapter{5,
                       {Upgrade(Benefit), Upgrade(Gift), Upgrade(Garage), Upgrade(Turbine), Upgrade(Survivor),
                        factories, Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time)}},
    // Brave heart.
    MainMissionChapter{6,
                       {Upgrade(MainBuilding), Upgrade(Barrier), Upgrade(Hospital), tankLevels,
                        Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time), slotWins, Kill(9)}},
    // Factory transformation.
    MainMissionChapter{7,
                       {Refill(House), Refill(Garage), Refill(Turbine), Refill(Security), Refill(Hospital), Kill(15),
                        slotWins, ReachTier(1)}},
    // Industrial revolution.
    MainMissionChapter{8,
                       {Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time), Upgrade(FactoryLine::diamondChance),
                        Upgrade(FactoryLine::capacity), freeSpins, Upgrade(MainBuilding), Kill(20), ReachTier(1)}},
    // Base protection.
    MainMissionChapter{
        9,
        {soldierLevels, tankLevels, Kill(30), Upgrade(Barrier), Upgrade(Hospital), ReachTier(1), freeSpins, slotWins}},
    // Super factory.
    MainMissionChapter{10,
                       {Upgrade(Survivor), Upgrade(FactoryLine::gold), Upgrade(FactoryLine::time), freeSpins, diamonds,
                        Upgrade(Benefit), Upgrade(Gift), ReachTier(2)}},
    // Revival plan.
    MainMissionChapter{11,
                       {Kill(50), soldierLevels, tankLevels, ReachTier(3), Upgrade(Barrier), Upgrade(Hospital),
                        Upgrade(MainBuilding), slotWins}},
};

bool IsEverySlotBuilt(const GoldMineData& mine) {
    return mine.NumberFactory() == factorySlotCount;
}

// Sold out means that no slot is free for another factory and that each factory is at its top tier
// with this line at its maximum. A factory at the maximum level of a lower tier still leaves
// something to buy. The slot check also matters because all_of is true for an empty list.
bool IsLineSoldOut(const GoldMineData& mine, FactoryLine line) {
    const auto isFinished = [line](const auto& factory) { return factory->IsTopTier() && factory->IsMaxLevel(line); };
    return IsEverySlotBuilt(mine) && std::ranges::all_of(mine.listGoldFactory, isFinished);
}

}  // namespace

// A tier task compares the lowest tier in the mine with the tier to leave behind. With number 2, a
// lowest tier of 3 meets it and a lowest tier of 2 doesn't. Kinds other than these two are never
// met in advance.
bool MissionTask::IsAlreadyMet(const GoldMineData& mine) const {
    if (kind == MissionKind::buildFactory) return IsEverySlotBuilt(mine);
    return kind == MissionKind::upgradeFactoryTier && mine.MinTier() > number;
}

bool MissionTask::HasNothingLeftToBuy(const GoldMineData& mine, const BattleData& army) const {
    if (kind == MissionKind::upgradeFactoryLine) return IsLineSoldOut(mine, static_cast<FactoryLine>(number));
    const int maxLevel = GameData().upgradeArmiesStats.upgradeSoldierStats.maxLevel;
    // The lowest level decides, so one soldier type below the maximum keeps the task open. The
    // kind is tested first, so the minimum is taken for soldier tasks alone; the list must then
    // hold at least one level, as std::ranges::min has no result for an empty range.
    return kind == MissionKind::upgradeSoliders && std::ranges::min(army.listUpgradedSolidersLevel) >= maxLevel;
}

const MainMissionChapterStats& MainMissionChapter::Stats() const {
    return GameData().mainMissionChapterStats.at(idChapter);
}

// Matches kind and number together and gives nothing when the chapter doesn't ask for the task. An
// order of 0 is a valid result, so callers have to test the optional and not the number in it.
std::optional<int> MainMissionChapter::OrderOf(MissionTask task) const {
    const auto match = std::ranges::find(missionType, task);
    if (match == missionType.end()) return std::nullopt;
    return static_cast<int>(match - missionType.begin());
}

// A value past the target still counts as done, so 7 of 5 is as good as 5 of 5.
bool MainMissionChapter::IsDoneMission(int order, const MainMissionData& progress) const {
    return progress.currentMainMissionValue.at(order) >= MileStone(order);
}

bool MainMissionChapter::CanClaim(int order, const MainMissionData& progress) const {
    return IsDoneMission(order, progress) && !progress.isGetMainMissionReward.at(order);
}

// One pass serves both answers. A claimable task returns at once, even when an earlier one is
// unfinished; the first unclaimed task is kept in case none turns up. With task 0 claimed, task 1
// under way and task 4 done, the result is 4, and 1 after task 4 is claimed.
std::optional<int> MainMissionChapter::CurrentQuickMission(const MainMissionData& progress) const {
    std::optional<int> firstUnclaimed;
    for (int order = 0; order < tasksPerChapter; ++order) {
        if (CanClaim(order, progress)) return order;
        if (!firstUnclaimed && !progress.isGetMainMissionReward[order]) firstUnclaimed = order;
    }
    return firstUnclaimed;
}

// The value is not capped at the target, so 7 of 5 reads "7/5". A set bit sends both numbers
// through DisplayNumber, which keeps the two sides in the same style.
std::string MainMissionChapter::ProcessText(int order, const MainMissionData& progress) const {
    const int value = progress.currentMainMissionValue.at(order);
    if (!(shortFormOrders & ShortForm(order))) return fmt::format("{}/{}", value, MileStone(order));
    return fmt::format("{}/{}", Number(value).DisplayNumber(), Number(MileStone(order)).DisplayNumber());
}

// The number 12 is an ordinary input, since the saved chapter stands at chapterCount once all are
// finished, and it gives null. Other results point into the constant table, so they stay valid and
// nobody has to free them.
const MainMissionChapter* GetMainMissionChapterScript(int idChapter) {
    return idChapter >= 0 && idChapter < chapterCount ? &chapters[idChapter] : nullptr;
}

}  // namespace gw
