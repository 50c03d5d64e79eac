/*
 * Plays one sitting as a loop of chores at home, broken by battles once the bot has rested or
 * little else brings progress. Chores go through Attempt, which turns a DriveError into a counted
 * mishap, goes home and brings the chronicle's clock up to date, so that later decisions rest on
 * fresh figures. The chronicle is shared and carries over between sittings, while the mishap count
 * and the camp of the last defeat belong to this bot. That defeat steers both the next choice of
 * camp and the training of tanks.
 */
#include "playthrough/bot.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "playthrough/building.hpp"
#include "playthrough/chronicle.hpp"
#include "playthrough/claiming.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/fighting.hpp"
#include "playthrough/gambling.hpp"
#include "playthrough/mining.hpp"
#include "playthrough/training.hpp"

namespace gw::bot {
namespace {

constexpr float secondsToArrive = 3;
constexpr float secondsBetweenRounds = 5;
// Checked between battles, so the last one may run past it.
constexpr double campaignSeconds = 300;
constexpr double homeSeconds = 300;
/// After so long without a gain the bot turns to fighting, and after so long it gives up.
constexpr double restlessSeconds = 10 * 60;
/// After so long without a gain the bot finishes the daily mission by its ad, rather than spend the day's ten at once.
constexpr double idleSeconds = 8 * 60;
constexpr double stuckSeconds = 90 * 60;
constexpr int maxMishapsPerSitting = 20;
/// How far below a defeat the bot gathers its strength.
constexpr int campsBelowDefeat = 3;

void PursueDailyMission(Hands& hands) {
    UpgradeForDailyMission(hands);
    SpinForDailyMission(hands);
}

}  // namespace

Bot::Bot(Driver& driver, Chronicle& chronicle, const BotOptions& options)
    : hands(driver, options.manner, options.seed),
      chronicle(chronicle),
      options(options),
      homeSince(chronicle.playSeconds) {}

void Bot::Play(double seconds) {
    // Play time is zero only at the very start of a chronicle, so later sittings do not look for
    // the intro.
    if (chronicle.playSeconds == 0) hands.driver.PassIntro();
    hands.driver.UntilScene("MainMenu");
    // Has to be set before the first Attempt, because Observe counts play time from this mark. The
    // intro is thereby left out.
    observedAt = hands.driver.GetDevice().Seconds();
    Attempt("arriving", [this](Hands&) { hands.driver.Wait(secondsToArrive); });
    Attempt("claiming the login rewards", ClaimLoginRewards);

    // Taken after the arrival and the login rewards, so these add to the play time without
    // shortening the sitting.
    const double end = chronicle.playSeconds + seconds;
    while (chronicle.playSeconds < end && !IsFinished()) {
        MakeRound();
        if (!IsFinished() && WantsToFight()) {
            // A daily mission would run out during the battles.
            FinishDailyMissionWhenIdle();
            Attempt("fighting", [this](Hands&) { Campaign(); });
        }
        // This wait enters the play time at the next Observe; the lull tested below does not
        // include it yet.
        hands.driver.Wait(secondsBetweenRounds);
        if (chronicle.Lull() > stuckSeconds) {
            chronicle.PrintStanding();
            throw std::runtime_error("stuck: no task, level or camp for an hour and a half");
        }
    }
    if (options.isVerbose) chronicle.PrintStanding();
}

bool Bot::IsFinished() const {
    return chronicle.chaptersDone >= options.chapters;
}

void Bot::Observe() {
    const double now = hands.driver.GetDevice().Seconds();
    // The old mark is replaced as it is subtracted, so no stretch counts twice: marks of 100 and
    // then 130 add 30 seconds. This comes before chronicle.Observe(), which stamps gains with
    // playSeconds.
    chronicle.playSeconds += now - std::exchange(observedAt, now);
    chronicle.Observe();
}

void Bot::Attempt(std::string_view name, const std::function<void(Hands&)>& chore) {
    // Lets the rest of a round fall through once the last wanted chapter is done.
    if (IsFinished()) return;
    try {
        chore(hands);
    } catch (const DriveError& error) {
        ++chronicle.mishaps;
        if (options.isVerbose) fmt::print("  mishap while {}: {}\n", name, error.what());
        // The count is not reset between chores, so the twenty-first mishap of a sitting ends it,
        // whichever chores failed before.
        if (++mishapsThisSitting > maxMishapsPerSitting) {
            throw std::runtime_error(fmt::format("stuck while {}: {}\n{}", name, error.what(), hands.driver.List()));
        }
    }
    // Runs after a failed chore too, since the next one expects to start from home. It stands
    // outside the try, so an error from here leaves Play.
    hands.GoHome();
    Observe();
}

void Bot::MakeRound() {
    // The daily mission's bar and the online gift are what a player sees first.
    Attempt("claiming gifts", ClaimGifts);
    Attempt("pursuing the daily mission", PursueDailyMission);
    FinishDailyMissionWhenIdle();
    Attempt("upgrading factories", UpgradeFactories);
    Attempt("building", RaiseBuildings);
    Attempt("buying a factory", BuyFactory);
    // Placed after the upgrades and purchases, so that tasks they complete are claimed in the same
    // round.
    Attempt("claiming tasks", ClaimTasks);
    Attempt("claiming gifts", ClaimGifts);
    Attempt("collecting", CollectGold);
    Attempt("researching", Research);
    Attempt("running cards", RunBestCards);
    Attempt("refilling", RefillHouses);
    Attempt("upgrading the city", UpgradeConstructions);
    Attempt("training soldiers", TrainSoldiers);
    Attempt("training tanks", [this](Hands&) { TrainTanks(hands, tooStrongCamp.has_value()); });
    Attempt("raising a tier", RaiseTier);
    Attempt("gambling", [this](Hands&) { PlaySlotMachine(hands, options.luckyBet); });
}

bool Bot::IsEager() const {
    const std::size_t kills = OpenTasks(MissionKind::killZombie).size();
    // Without kills > 0, an empty task list would compare 0 with 0 and make the bot eager.
    return chronicle.Lull() > restlessSeconds || (kills > 0 && kills == OpenTasks().size());
}

std::optional<int> Bot::TaskCamp() const {
    for (const MissionTask task : OpenTasks(MissionKind::killZombie)) {
        // After a defeat no task's camp is offered until the mark is cleared, so the bot can
        // gather strength lower down.
        if (BattleDataManager::IsAvailableAttack(task.number) && !tooStrongCamp) return task.number;
    }
    return std::nullopt;
}

// With a best camp of 11 the bot tries 12, or the nearest available camp below it. After a defeat
// at 12 it goes to 9, and after one at 2 to 0. The search downwards relies on some camp being
// available.
int Bot::ChooseCamp() const {
    int camp = std::min(chronicle.bestCamp + 1, static_cast<int>(GameData().listRoundData.size()) - 1);
    while (!BattleDataManager::IsAvailableAttack(camp)) --camp;
    if (tooStrongCamp) camp = std::clamp(*tooStrongCamp - campsBelowDefeat, 0, camp);
    return std::min(camp, TaskCamp().value_or(camp));
}

bool Bot::WantsToFight() const {
    const bool hasRested = chronicle.playSeconds - homeSince > homeSeconds;
    return (hasRested || IsEager() || TaskCamp()) && HasEnergyFor(hands, ChooseCamp(), IsEager());
}

void Bot::FinishDailyMissionWhenIdle() {
    if (chronicle.Lull() > idleSeconds) Attempt("finishing the daily mission", FinishDailyMission);
}

void Bot::Campaign() {
    const double end = chronicle.playSeconds + campaignSeconds;
    const int tasksDone = chronicle.tasksDone;
    std::optional<int> defeat;
    while (!defeat && chronicle.playSeconds < end && chronicle.tasksDone == tasksDone &&
           HasEnergyFor(hands, ChooseCamp(), IsEager())) {
        const int camp = ChooseCamp();
        const bool hasWon = FightCamp(hands, camp);
        // Comes before NoteBattle, so that a new camp is stamped with a time that includes its
        // battle. It also refreshes tasksDone, which ends the loop when a task has been completed.
        Observe();
        chronicle.NoteBattle(camp, hasWon);
        if (!hasWon) defeat = camp;
    }
    // A campaign without a defeat clears the mark. If FightCamp throws, this line and the next are
    // skipped, and both old values stand.
    tooStrongCamp = defeat;
    homeSince = chronicle.playSeconds;
}

}  // namespace gw::bot
