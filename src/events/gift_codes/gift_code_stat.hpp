#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/time/date.hpp"

namespace gw {

/// A published gift code.
struct GiftCodeStat {
    Date startTime;
    Date endTime;  ///< Inclusive.
    std::string code;
    std::string url;  ///< Outside input: open it only if it is http or https.
    int idReward = 0;

    bool IsValidAt(DateTime now) const;

    static void Fields(auto& field) {
        field("startTime", &GiftCodeStat::startTime);
        field("endTime", &GiftCodeStat::endTime);
        field("code", &GiftCodeStat::code);
        field("url", &GiftCodeStat::url);
        field("idReward", &GiftCodeStat::idReward);
    }
};

/// The codes under the database's "GiftCodes", in order. A malformed one is logged and skipped.
std::vector<GiftCodeStat> ReadGiftCodes(const nlohmann::json& node);

}  // namespace gw
