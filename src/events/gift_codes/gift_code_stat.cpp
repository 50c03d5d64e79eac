/*
 * Reads the published gift codes and tests a moment against a code's dates.
 */
#include "events/gift_codes/gift_code_stat.hpp"

#include <fmt/format.h>

#include "core/data/record_json.hpp"
#include "core/toolbox/debug_manager.hpp"

namespace gw {

bool GiftCodeStat::IsValidAt(DateTime now) const {
    return now >= Date::ConvertToDateTime(startTime) && now <= Date::ConvertToDateTime(endTime);
}

std::vector<GiftCodeStat> ReadGiftCodes(const nlohmann::json& node) {
    std::vector<GiftCodeStat> codes;
    for (const JsonReader& child : JsonReader(node).Children()) {
        // The try sits inside the loop, so one malformed entry does not cost the codes after it.
        // The result can therefore be shorter than the node's list.
        try {
            codes.push_back(ReadRecord<GiftCodeStat>(child));
        } catch (const DataError& error) {
            DebugManager::LogError(fmt::format("gift code skipped: {}", error.what()));
        }
    }
    return codes;
}

}  // namespace gw
