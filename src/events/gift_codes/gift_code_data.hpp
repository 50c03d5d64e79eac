#pragma once

#include <string>

#include "core/time/date.hpp"

namespace gw {

/// A code that the player has redeemed.
struct GiftCodeData {
    std::string code;
    Date exchangeTime;

    static void Fields(auto& field) {
        field("code", &GiftCodeData::code);
        field("exchangeTime", &GiftCodeData::exchangeTime);
    }
};

}  // namespace gw
