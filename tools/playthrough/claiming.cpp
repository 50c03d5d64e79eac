/*
 * Collects rewards that are waiting: login boxes, tasks, the online gift, the daily mission and a
 * card pack. Apart from the login rewards, whose window is opened at once, a chore first reads the
 * game's state and taps only if there is something to gain. CanMultiply guards the dearer buttons,
 * so that claiming does not eat into the diamonds held back.
 */
#include "playthrough/claiming.hpp"

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "driver/screen_query.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "playthrough/facts.hpp"
#include "playthrough/hands.hpp"

namespace gw::bot {
namespace {

/// The diamonds that the bot keeps back from the buttons that multiply a reward, beyond its usual reserve.
constexpr int multiplierReserve = 60;

// At a price of 20, for example, 80 diamonds must be spare.
bool CanMultiply(const Hands& hands) {
    return hands.CanSpareDiamonds(GameData().noAdsDiamond + multiplierReserve);
}

std::optional<int> ClaimableTask() {
    const MainMissionChapter* chapter = MissionDataManager::Instance->currentMainMissionChapter;
    // Without a current chapter the loop does not start, and the result is empty.
    for (int order = 0; chapter && order < tasksPerChapter; ++order) {
        if (chapter->CanClaim(order, Missions())) return order;
    }
    return std::nullopt;
}

void ClaimDailyMission(Hands& hands) {
    if (!MissionDataManager::Instance->isDailyMissionDone) return;
    hands.Tap("dailyMissionBtn");
    hands.Tap(CanMultiply(hands) ? "adsBtn" : "claimBtn");
    hands.CloseAll();
}

}  // namespace

void ClaimLoginRewards(Hands& hands) {
    hands.Tap("benefitsBtn");
    for (const char* tab : {"dailyTab", "weeklyTab"}) {
        hands.Tap(tab);
        // The last box that waits is today's.
        const std::vector<Object*> waiting = screen::Matches("tickBoxBtn/claimLabel");
        // An empty tab is no failure; the other one still gets its turn.
        if (waiting.empty()) continue;
        hands.Tap(waiting.back());
        // Tapped only if it shows, so a box that opens without this button does not stop the
        // chore.
        if (hands.driver.IsVisible("normalBtn")) hands.Tap("normalBtn");
        hands.DismissPopups();
    }
}

void ClaimTasks(Hands& hands) {
    if (!ClaimableTask()) return;
    hands.Tap("openMissionBtn");
    // Asked afresh after each claim, so the loop goes on until the mission data shows nothing left
    // to claim.
    while (const std::optional<int> order = ClaimableTask()) {
        hands.Tap(fmt::format("task{}/activeBtn", *order));
        hands.Tap("normalBtn");
        hands.DismissPopups();
    }
}

void ClaimGifts(Hands& hands) {
    const Object* onlineGift = hands.driver.TryFind("onlReward");
    if (onlineGift && onlineGift->Get<Button>()->IsInteractable()) {
        hands.Tap("onlReward");
        hands.Tap(CanMultiply(hands) ? "adsBtn" : "normalBtn");
        hands.CloseAll();
    }
    ClaimDailyMission(hands);
    // The windows opened here are left to the bot, which goes home after each chore.
    if (TechDataManager::Instance->data->cdPackageVR.front() == 0 && CanMultiply(hands)) {
        hands.Tap("giftStoreBtn");
        hands.Tap("cardPacksTab");
        hands.Tap("cardPack0/packageBtn");
        hands.Tap("adsBtn");
    }
}

void FinishDailyMission(Hands& hands) {
    const MissionDataManager& hub = *MissionDataManager::Instance;
    if (hub.isDailyMissionDone || hub.dailyData->IsDoneAllDailyMission() || !CanMultiply(hands)) return;
    hands.Tap("dailyMissionBtn");
    hands.Tap("adsBtn");
    hands.CloseAll();
    // Checks for itself whether the mission is now done, so calling it at once does no harm if it
    // is not.
    ClaimDailyMission(hands);
}

}  // namespace gw::bot
