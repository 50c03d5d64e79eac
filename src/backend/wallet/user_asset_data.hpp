#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/number/currency.hpp"
#include "events/gift_codes/gift_code_data.hpp"

namespace gw {

/// The saved wallet, energy, level and profile. A fresh one is a new player's.
struct UserAssetData {
    static constexpr int energyTimeCd = 180;  ///< Seconds per point of energy.
    static constexpr int energyMax = 100;
    static constexpr int baseExp = 150;

    std::array<Number, currencyTypeCount> listCurrency{1000, 50, 100, energyMax};
    int energyTime = energyTimeCd;  ///< Seconds to the next point of energy.
    int level = 0;
    Number currentExp;               ///< Gathered inside the current level.
    std::string lastVer = "unknow";  ///< The version whose news the player has seen.
    int changeUserNameTimes = 1;     ///< Free renames left.
    int avaId = 0;                   ///< Not checked: one out of range shows avatar 0.
    bool isNoAds = true;
    std::vector<GiftCodeData> listExchangedGiftCode;

    Number& Balance(CurrencyType type) { return listCurrency[IndexOf(type)]; }
    const Number& Balance(CurrencyType type) const { return listCurrency[IndexOf(type)]; }

    /// The experience that fills the bar of a level.
    static Number ExpAtLevel(int level);
    /// Credits the energy that came back during time away.
    void CatchUpEnergy(int offlineSecond);

    static void Fields(auto& field) {
        field("listCurrency", &UserAssetData::listCurrency);
        field("energyTime", &UserAssetData::energyTime);
        field("level", &UserAssetData::level);
        field("currentExp", &UserAssetData::currentExp);
        field("lastVer", &UserAssetData::lastVer);
        field("changeUserNameTimes", &UserAssetData::changeUserNameTimes);
        field("avaId", &UserAssetData::avaId);
        field("isNoAds", &UserAssetData::isNoAds);
        field("listExchangedGiftCode", &UserAssetData::listExchangedGiftCode);
    }
    void Check() const {
        RequireInRange("level", level, 0, maxStoredLevel);
        RequireCount("energyTime", energyTime);
        RequireCount("changeUserNameTimes", changeUserNameTimes);
    }
};

}  // namespace gw
