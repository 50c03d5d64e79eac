/*
 * Chooses the words and the picture for a mission by switching on its kind. Descriptions are keys
 * with inserts, left for the caller to translate, and the task's number is often built into the
 * key or the picture's name. The language tables and assets must therefore follow the numbering of
 * the tasks.
 */
#include "missions/task_text.hpp"

#include <fmt/format.h>

#include "core/language/language_manager.hpp"
#include "economy/buildings/construction_manager.hpp"

namespace gw {
namespace {

using enum MissionKind;

constexpr const char* category = "main mission";
/// The words for tiers are numbered on from those for lines.
constexpr int firstTierWord = 10;

/// A word whose first insert is a count. For a count of one it has a twin that does without.
TextData Counted(TextData text, int count) {
    // For "build factory", a count of 1 gives the key "build factory one" and adds no insert,
    // while 3 keeps the key and adds "3".
    if (count == 1) {
        text.key += " one";
    } else {
        // The count goes in front, so a name or tier passed by the caller becomes the second
        // insert.
        text.listSt.insert(text.listSt.begin(), std::to_string(count));
    }
    return text;
}

// The task's number belongs to a different enum depending on the kind. Whatever is not a resource
// house is read as a building, so call this only for the three kinds about constructions.
ConstructionType ConstructionOf(MissionTask task) {
    if (task.kind == upgradeResHouse) return ConstructionType::Of(static_cast<ResourceHouseType>(task.number));
    return ConstructionType::Of(static_cast<BuildingType>(task.number));
}

}  // namespace

TextData DescribeTask(MissionTask task, int mileStone) {
    const auto counted = [=](std::string key, std::vector<std::string> inserts = {}) {
        return Counted({category, std::move(key), std::move(inserts)}, mileStone);
    };
    const auto numbered = [=](std::string_view key, int first = 0) {
        return fmt::format("{} {}", key, first + task.number);
    };
    const std::string amount = Number(mileStone).DisplayNumber();
    switch (task.kind) {
        case buildBuilding:
            return {category, "build building", {ConstructionManager::NameConstruction(ConstructionOf(task))}};
        case buildFactory:
            return counted("build factory");
        case upgradeFactoryLine:
            return {category, numbered("upgrade factory"), {std::to_string(mileStone)}};
        case upgradeFactoryTier:
            // The task holds the tier left behind, counted from 0, and the text names the tier
            // reached, counted from 1, hence the 2. Tier 0 three times gives the key "upgrade
            // factory 10" with "3" and "2"; once, it gives "upgrade factory 10 one" with just "2".
            return counted(numbered("upgrade factory", firstTierWord), {std::to_string(task.number + 2)});
        case exploitDiamond:
            return {category, "exploit diamond", {amount}};
        case winSlotMachine:
            return counted("win slot machine");
        case buyResource:
            // The resource's word is looked up here because an insert is a plain string. It is in
            // the current language, like a building's name.
            return {category,
                    "buy resource in house",
                    {LanguageManager::Translate({category, numbered("resource of house")}), amount}};
        case upgradeBuilding:
        case upgradeResHouse:
            return counted("upgrade constructions", {ConstructionManager::NameConstruction(ConstructionOf(task))});
        case upgradeSoliders:
            return {category, "upgrade solider", {std::to_string(mileStone)}};
        case upgradeHeavyTank:
            return {category, "upgrade heavy tank", {std::to_string(mileStone)}};
        case spinFree:
            return counted("spin free");
        case killZombie:
            break;
    }
    // Levels are stored from 0 and shown from 1. The milestone does not appear in this text.
    return {category, "win zombie level", {std::to_string(task.number + 1)}};
}

TextData DescribeTask(DailyMissionName kind, int mileStone) {
    const TextData text{"mission", fmt::format("mission description {}", IndexOf(kind)), {std::to_string(mileStone)}};
    // The text above already holds the milestone as its insert. The form for one has none, so it
    // starts again from the bare key: kind 3 gives "mission description 3 one".
    return mileStone == 1 ? Counted({text.category, text.key}, 1) : text;
}

std::string TaskIcon(MissionTask task) {
    constexpr std::array lines{"production_time", "diamond_chance", "gold_output", "capacity"};
    // Indexed by the number of the resource house. The last two share a picture, so the repeated
    // entry has to stay.
    constexpr std::array resources{"food", "electric", "oil", "blood", "iron", "iron"};
    switch (task.kind) {
        case buildBuilding:
        case upgradeBuilding:
        case upgradeResHouse:
            return ConstructionOf(task).IconName();
        case buildFactory:
            return "city_icons/factory/0";
        case upgradeFactoryLine:
            // A number outside the list makes `at` throw here, where plain indexing would read
            // past the end.
            return fmt::format("ui/icon/{}", lines.at(task.number));
        case upgradeFactoryTier:
            // Shows the tier reached: leaving tier 0 gives picture 1. Picture 0 stands for
            // building a factory.
            return fmt::format("city_icons/factory/{}", task.number + 1);
        case exploitDiamond:
            return "ui/icon/farm_diamond";
        case winSlotMachine:
            return "ui/icon/slot_machine";
        case buyResource:
            return fmt::format("ui/icon/{}", resources.at(task.number));
        case upgradeSoliders:
            return "ui/icon/soldier";
        case upgradeHeavyTank:
            return "ui/icon/tank";
        case spinFree:
            return "ui/icon/free_spin";
        case killZombie:
            break;
    }
    return "ui/icon/zombie";
}

std::string TaskIcon(DailyMissionName kind) {
    // The order must be that of DailyMissionName. A name too many does not compile, but one too
    // few leaves a null pointer at the end, so extend this along with the enum.
    constexpr std::array<const char*, dailyMissionCount> icons{"tier_up",
                                                               "free_spin",
                                                               "spin_by_diamond",
                                                               "multiple_gold",
                                                               "decrease_upgrade_money",
                                                               "decrease_factory_time",
                                                               "increase_diamond_percentage",
                                                               "increase_diamond_value",
                                                               "card_gold",
                                                               "card_diamond",
                                                               "farm_diamond",
                                                               "earn_free_spin"};
    return fmt::format("ui/icon/{}", icons[IndexOf(kind)]);
}

}  // namespace gw
