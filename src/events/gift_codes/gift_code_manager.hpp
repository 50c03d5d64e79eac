#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/gift_codes/gift_code_stat.hpp"

/// Says which of the published gift codes this player can redeem now. Each pays once.
namespace gw::GiftCodeManager {

struct CheckResult {
    /// Why it is refused, as a word of the category "general"; empty if it is not.
    std::string errorKey;
    int idReward = 0;

    bool IsOk() const { return errorKey.empty(); }
};

/// Case and spaces count. Of two entries with one code, only the first does.
CheckResult CheckGiftCode(std::string_view code);
/// In the order in which they are published.
std::vector<GiftCodeStat> ListUnuseGiftCodes();
void RecordExchange(const std::string& code);

}  // namespace gw::GiftCodeManager
