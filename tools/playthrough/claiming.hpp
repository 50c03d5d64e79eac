#pragma once

namespace gw::bot {

class Hands;

/// Claims what the daily and the weekly calendar hold for today.
void ClaimLoginRewards(Hands& hands);
/// Claims the rewards of the finished tasks, and so ends the chapter.
void ClaimTasks(Hands& hands);
/// Claims the online gift, the daily mission and the store's pack of spins, each when it is ready.
void ClaimGifts(Hands& hands);
/// Completes the running daily mission at once, by the dialog's ad, and claims it: for one that would run out unseen.
void FinishDailyMission(Hands& hands);

}  // namespace gw::bot
