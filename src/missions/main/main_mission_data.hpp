#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/data/record.hpp"

namespace gw {

constexpr int chapterCount = 12;
constexpr int tasksPerChapter = 8;

/// The saved progress through the chapters. A fresh one is a new player's.
struct MainMissionData {
    int currentMainMissionChapter = 0;  ///< `chapterCount` once all are finished.
    std::array<int, tasksPerChapter> currentMainMissionValue{};
    std::array<bool, tasksPerChapter> isGetMainMissionReward{};
    bool isShowMainMissionReward = false;  ///< The chapter's own reward is being handed out.

    /// Clears the tasks for the next chapter, if there is one.
    void MoveToNextChapter() {
        *this = {.currentMainMissionChapter = std::min(currentMainMissionChapter + 1, chapterCount)};
    }

    static void Fields(auto& field) {
        field("currentMainMissionChapter", &MainMissionData::currentMainMissionChapter);
        field("currentMainMissionValue", &MainMissionData::currentMainMissionValue);
        field("isGetMainMissionReward", &MainMissionData::isGetMainMissionReward);
        field("isShowMainMissionReward", &MainMissionData::isShowMainMissionReward);
    }
    void Check() const {
        RequireInRange("currentMainMissionChapter", currentMainMissionChapter, 0, chapterCount);
        RequireCount("currentMainMissionValue", currentMainMissionValue);
    }
};

/// The targets and reward packages of one chapter, by task.
struct MainMissionChapterStats {
    std::array<int, tasksPerChapter> idReward{};
    std::array<int, tasksPerChapter> mileStone{};
    std::vector<int> completeMissionRewards;

    static void Fields(auto& field) {
        field("idReward", &MainMissionChapterStats::idReward);
        field("mileStone", &MainMissionChapterStats::mileStone);
        field("completeMissionRewards", &MainMissionChapterStats::completeMissionRewards);
    }
};

}  // namespace gw
