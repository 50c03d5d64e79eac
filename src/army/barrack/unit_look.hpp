#pragma once

#include <string>

#include "army/stats/army_stats.hpp"
#include "core/language/text_data.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/render/picture.hpp"

namespace gw {

/// The whole unit from the front, 600 square.
Picture UnitFigure(ArmiesType type, int id);
/// A close view, 256 square.
Picture UnitPortrait(ArmiesType type, int id);
/// The word for the name that the player reads, keyed by the kind's id; the data's own name stays for logs.
TextData UnitNameWord(ArmiesType type, int id);
std::string UnitName(ArmiesType type, int id);
/// The rarity of a kind of tank, as the badges and colours of cards count it.
LevelCard TankRarity(int id);

}  // namespace gw
