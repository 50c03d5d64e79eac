#include "army/barrack/unit_look.hpp"

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"

namespace gw {

namespace {

Picture UnitPicture(std::string_view atlas, ArmiesType type, int id) {
    return Picture(fmt::format("{}/{}/{}", atlas, type == ArmiesType::heavyTank ? "tank" : "soldier", id));
}

}  // namespace

Picture UnitFigure(ArmiesType type, int id) {
    return UnitPicture("figures", type, id);
}

Picture UnitPortrait(ArmiesType type, int id) {
    return UnitPicture("portraits", type, id);
}

LevelCard TankRarity(int id) {
    return static_cast<LevelCard>(GameData().listHeavyTanksStats.at(id).rareLevel);
}

}  // namespace gw
