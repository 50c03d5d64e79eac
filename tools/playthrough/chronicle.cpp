/*
 * Keeps the record of a playthrough by comparing the game's present state with the counts from the
 * last look. Observe finds new tasks, daily missions and levels, and NoteBattle finds new camps;
 * both report to NoteGain, which ends the current lull and starts the next. All of them stamp
 * events with playSeconds but do not advance it, so the caller must add the elapsed time first.
 * CheckPace then holds the stamps against the limits.
 */
#include "playthrough/chronicle.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "army/roster/battle_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "economy/gold_mine/mine_progress.hpp"
#include "playthrough/facts.hpp"

namespace gw::bot {
namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;

// Drops fractions and lets the hours run past 24: 3725.9 seconds become " 1:02:05".
std::string ClockText(double seconds) {
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{:2}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// A measure that has no bounds holds, and is not printed.
bool CheckRange(std::string_view what, double value, const std::optional<Bounds>& bounds, std::string_view unit) {
    if (!bounds) return true;
    const bool holds = value >= bounds->least && value <= bounds->most;
    fmt::print("{:<16}{:6.1f} {:<8}({} to {}){}\n", what, value, unit, bounds->least, bounds->most,
               holds ? "" : "  OUT OF PACE");
    return holds;
}

}  // namespace

void Chronicle::NoteGain(std::string_view what) {
    if (reportedLull > 0 && Lull() > reportedLull) {
        fmt::print("  {}  day {:2}  {:.1f} minutes without a gain, ended by {}\n", ClockText(playSeconds), day,
                   Lull() / minute, what);
    }
    // A lull is measured when a gain ends it, so one still running is not in longestLull.
    if (Lull() > longestLull) {
        longestLull = Lull();
        longestLullEnd = playSeconds;
    }
    // Comes last, because Lull() above must still count from the previous gain.
    lastGain = playSeconds;
}

void Chronicle::Observe() {
    const auto isUpgraded = [](const auto& factory) { return TotalLevels(*factory) > 0; };
    if (!firstUpgrade && std::ranges::any_of(Mine().listGoldFactory, isUpgraded)) firstUpgrade = playSeconds;

    const int chapter = Missions().currentMainMissionChapter;
    // Counts the finished chapters and the current one in full, less what is open: chapter 2 with
    // four open tasks gives 3 * tasksPerChapter - 4. The min stops the total at the last chapter
    // once chapter has reached chapterCount.
    const int tasks = std::min(chapter + 1, chapterCount) * tasksPerChapter - static_cast<int>(OpenTasks().size());
    // A daily mission claimed is a task done too. The count starts again each day.
    const int claims = DailyClaims();
    // When a new day drops the count from 4 to 0, nothing is gained, and the 0 is stored below.
    // The next claim then counts as one.
    const bool hasClaimed = claims > dailyClaimsToday;
    if (hasClaimed) dailyClaims += claims - dailyClaimsToday;
    // One look ends at most one lull, so several gains at once are reported under the first that
    // matches.
    if (tasks > tasksDone) {
        NoteGain("a task");
    } else if (hasClaimed) {
        NoteGain("a daily mission");
    } else if (PlayerLevel() > level) {
        NoteGain("a level");
    }
    tasksDone = tasks;
    dailyClaimsToday = claims;
    level = PlayerLevel();

    if (chapter == chaptersDone) return;
    chaptersDone = chapter;
    // Finishing the first chapter moves chapter to 1 and fills slot 0.
    chapterEnds.at(chapter - 1) = playSeconds;
    if (!firstChapter) firstChapter = playSeconds;
    fmt::print("chapter {:2}  {}  day {:2}  level {:2}  camp {:2}  factories {:2}\n", chapter, ClockText(playSeconds),
               day, level + 1, bestCamp + 1, Mine().NumberFactory());
    std::fflush(stdout);
}

void Chronicle::NoteBattle(int camp, bool hasWon) {
    ++(hasWon ? victories : defeats);
    // Beating an old camp again adds a victory but does not end the lull.
    if (!hasWon || camp <= bestCamp) return;
    bestCamp = camp;
    if (!firstVictory) firstVictory = playSeconds;
    NoteGain("a camp");
}

void Chronicle::PrintStanding() const {
    const auto owned = [](CurrencyType type) { return UserAssetManager::Balance(type).DisplayNumber(); };
    std::array<int, factoryTierCount> tiers{};
    // The tier is used as an index unchecked, so it must lie between 0 and factoryTierCount - 1.
    for (const auto& factory : Mine().listGoldFactory) ++tiers[factory->tier];
    fmt::print(
        "  {}  level {}  camp {} ({} won, {} lost)  gold {}  diamonds {}  potions {}  tiers {}  tanks {}  "
        "tasks {}  daily {}\n",
        ClockText(playSeconds), level + 1, bestCamp + 1, victories, defeats, owned(CurrencyType::gold),
        owned(CurrencyType::diamond), owned(CurrencyType::potion), fmt::join(tiers, "/"),
        Army().listHeavyTanksData.size(), fmt::join(Missions().currentMainMissionValue, " "), DailyClaims());
    std::fflush(stdout);
}

bool Chronicle::CheckPace(const PaceLimits& limits) const {
    // A milestone not reached counts as infinitely late, and so fails any finite upper limit.
    constexpr double never = std::numeric_limits<double>::infinity();
    bool holds = CheckRange("first upgrade", firstUpgrade.value_or(never) / minute, limits.firstUpgrade, "minutes");
    // The first battle belongs to the second chapter.
    if (chaptersDone > 1) {
        // &= does not short-circuit as && would, so the later measures are printed even after one
        // has failed.
        holds &= CheckRange("first victory", firstVictory.value_or(never) / minute, limits.firstVictory, "minutes");
    }
    holds &= CheckRange("first chapter", firstChapter.value_or(never) / minute, limits.firstChapter, "minutes");
    // Until two chapters are done chapterEnds[1] is still 0, and the difference would be
    // meaningless.
    if (chaptersDone > 1) {
        holds &=
            CheckRange("second chapter", (chapterEnds[1] - chapterEnds[0]) / minute, limits.secondChapter, "minutes");
    }
    holds &= CheckRange("longest lull", longestLull / minute, limits.longestLull, "minutes");
    if (limits.longestLull) fmt::print("  it ended at {}\n", ClockText(longestLullEnd));
    // Total time and days are judged only for a complete run.
    if (chaptersDone == chapterCount) {
        holds &= CheckRange("all chapters", playSeconds / hour, limits.allChapters, "hours");
        holds &= CheckRange("spread over", day, limits.spreadOver, "days");
    }
    fmt::print("{} battles won, {} lost; {} daily missions; {} mishaps\n", victories, defeats, dailyClaims, mishaps);
    return holds;
}

}  // namespace gw::bot
