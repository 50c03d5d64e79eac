#pragma once

#include <ostream>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "backend/game_data/cloud_common_data.hpp"

namespace gw {

inline void PrintTo(const Number& number, std::ostream* out) {
    *out << number.FullInforNumber(false);
}

/// A test on the shipped game data, which it may bend to figures that are easy to work out by hand.
class GameDataTest : public testing::Test {
protected:
    GameDataTest() { SetGameData(CloudCommonData::LoadShipped("assets")); }

    static void Tune(auto change) {
        CloudCommonData data = GameData();
        change(data);
        SetGameData(std::move(data));
    }
};

/// A tree in the least convenient form the database may give it: lists as objects, nothing empty, values as text.
nlohmann::json AsDatabaseText(const nlohmann::json& tree);

}  // namespace gw
