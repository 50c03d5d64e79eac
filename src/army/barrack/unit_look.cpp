/*
 * Turns a unit's type and id into its pictures, its name and its rarity. Both pictures share one
 * path pattern, so tank 3 gives `figures/tank/3` and `portraits/tank/3`. For paths and names, a
 * type other than `heavyTank` counts as a soldier.
 */
#include "army/barrack/unit_look.hpp"

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/language_manager.hpp"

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

TextData UnitNameWord(ArmiesType type, int id) {
    return {type == ArmiesType::heavyTank ? "tank name" : "soldier name", std::to_string(id)};
}

std::string UnitName(ArmiesType type, int id) {
    // Translated at the moment of the call, so the returned text doesn't follow a later change of
    // language.
    return LanguageManager::Translate(UnitNameWord(type, id));
}

LevelCard TankRarity(int id) {
    // The cast checks no range, so `rareLevel` has to match the values of LevelCard.
    return static_cast<LevelCard>(GameData().listHeavyTanksStats.at(id).rareLevel);
}

}  // namespace gw
