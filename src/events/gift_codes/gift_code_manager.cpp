/*
 * Tests a code against the player's redeemed list, the published list and the game data's reward
 * packages. Recording an exchange adds to the first of these, so the next check of that code
 * refuses it.
 */
#include "events/gift_codes/gift_code_manager.hpp"

#include <algorithm>

#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/time/world_clock_manager.hpp"

namespace gw::GiftCodeManager {
namespace {

// A reference into the saved data, so a push_back on it changes the player's record.
std::vector<GiftCodeData>& Exchanged() {
    return UserAssetManager::Instance->data->listExchangedGiftCode;
}

bool IsAvailable(const GiftCodeStat& stat) {
    // To the second, so that the whole of the last one counts.
    const DateTime now = Date::ConvertToDateTime(WorldClockManager::GetCurrentTime());
    // A code whose reward package is not in the game data is refused even inside its dates.
    return stat.IsValidAt(now) && std::ranges::count(GameData().listPackageReward, stat.idReward, &CardPackage::id) > 0;
}

}  // namespace

CheckResult CheckGiftCode(std::string_view code) {
    // Tested first, so a redeemed code gets this answer even after it has expired.
    if (std::ranges::count(Exchanged(), code, &GiftCodeData::code) > 0) return {"exchanged gift code"};
    const auto stat = std::ranges::find(PullSourceManager::giftCodes, code, &GiftCodeStat::code);
    if (stat == PullSourceManager::giftCodes.end() || !IsAvailable(*stat)) return {"not available gift code"};
    return {.idReward = stat->idReward};
}

std::vector<GiftCodeStat> ListUnuseGiftCodes() {
    std::vector<GiftCodeStat> codes = PullSourceManager::giftCodes;
    // Works on a copy, which leaves the published list whole. Entries are judged by code, so two
    // with the same code stay or go together.
    std::erase_if(codes, [](const GiftCodeStat& stat) { return !CheckGiftCode(stat.code).IsOk(); });
    return codes;
}

void RecordExchange(const std::string& code) {
    Exchanged().push_back({code, WorldClockManager::GetCurrentTime()});
}

}  // namespace gw::GiftCodeManager
