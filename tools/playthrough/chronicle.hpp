#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "missions/main/main_mission_data.hpp"

namespace gw::bot {

/// A measure's limits, in its unit.
struct Bounds {
    double least = 0;
    double most = 0;
};

/// The pace that a kind of player should feel. A measure without bounds is only printed, or not at all.
struct PaceLimits {
    /// Minutes.
    std::optional<Bounds> firstUpgrade;
    std::optional<Bounds> firstVictory;
    std::optional<Bounds> firstChapter;
    /// How long the second chapter itself lasts.
    std::optional<Bounds> secondChapter;
    /// The longest play without a task, a level or a camp.
    std::optional<Bounds> longestLull;
    /// Hours, for all the chapters.
    std::optional<Bounds> allChapters;
    /// Days, for all the chapters.
    std::optional<Bounds> spreadOver;
};

/// The course of a playthrough. It outlives each run of the game, and so holds plain values only.
/// Times are seconds of play since the end of the intro.
struct Chronicle {
    double playSeconds = 0;
    /// From 1.
    int day = 1;
    int chaptersDone = 0;
    int tasksDone = 0;
    /// The daily missions claimed today as last seen, and over the whole run.
    int dailyClaimsToday = 0;
    int dailyClaims = 0;
    int level = 0;
    /// The highest zombie level beaten.
    int bestCamp = -1;
    int victories = 0;
    int defeats = 0;
    /// How often the game did not do what the bot expected.
    int mishaps = 0;

    std::optional<double> firstUpgrade;
    std::optional<double> firstVictory;
    std::optional<double> firstChapter;
    /// The play time at the end of each chapter, 0 for one not yet finished.
    std::array<double, chapterCount> chapterEnds{};
    /// When a task, a level or a camp was last gained, and the longest time without one.
    double lastGain = 0;
    double longestLull = 0;
    double longestLullEnd = 0;
    /// Lulls longer than this, in seconds, are printed as they end; 0 prints none.
    double reportedLull = 0;

    double Lull() const { return playSeconds - lastGain; }
    /// Takes note of what has been gained since the last look, and prints a line for each finished chapter.
    void Observe();
    void NoteBattle(int camp, bool hasWon);
    /// Prints the wallet, the army and the open tasks.
    void PrintStanding() const;
    /// Prints each measure of the pace beside its limits. False if one is outside them.
    bool CheckPace(const PaceLimits& limits) const;

private:
    /// What ended the lull, for its line.
    void NoteGain(std::string_view what);
};

}  // namespace gw::bot
