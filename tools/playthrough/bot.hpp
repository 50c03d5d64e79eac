#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playthrough/hands.hpp"

namespace gw::bot {

struct Chronicle;

struct BotOptions {
    /// It stops once so many are finished.
    int chapters = 0;
    /// Which of the slot machine's bets it places while its first spins keep winning.
    int luckyBet = 0;
    bool isVerbose = false;
    /// How quickly it plays and how freely it spends.
    Manner manner;
    /// The same seed gives the same hesitations.
    std::uint64_t seed = 1;
};

/// A player for one sitting, in its manner: makes its rounds at home, and goes out to fight between them.
/// It throws when it is stuck.
class Bot {
public:
    Bot(Driver& driver, Chronicle& chronicle, const BotOptions& options);

    /// Plays from the game's start for about so long, or until its chapters are finished.
    void Play(double seconds);

private:
    bool IsFinished() const;
    void Observe();
    /// Runs a chore and returns home. One that fails is given up for now, as a person would shrug and go on.
    void Attempt(std::string_view name, const std::function<void(Hands&)>& chore);
    void MakeRound();
    /// Whether it is worth buying energy: nothing but battles would bring progress.
    bool IsEager() const;
    /// The camp that a task asks for, if it is within reach.
    std::optional<int> TaskCamp() const;
    int ChooseCamp() const;
    bool WantsToFight() const;
    /// Finishes the running daily mission by its ad once nothing else has been gained for a while, so that the day's
    /// ten are not all spent in its first sitting.
    void FinishDailyMissionWhenIdle();
    void Campaign();

    Hands hands;
    Chronicle& chronicle;
    BotOptions options;
    /// The device's time at the last look.
    double observedAt = 0;
    /// The play time at the end of the last campaign.
    double homeSince = 0;
    /// The camp of the last defeat. The bot stays below it for a campaign, and builds up its tanks.
    std::optional<int> tooStrongCamp;
    int mishapsThisSitting = 0;
};

}  // namespace gw::bot
