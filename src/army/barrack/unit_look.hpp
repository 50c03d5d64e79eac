#pragma once

#include "army/stats/army_stats.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/render/picture.hpp"

namespace gw {

/// The whole unit from the front, 600 square.
Picture UnitFigure(ArmiesType type, int id);
/// A close view, 256 square.
Picture UnitPortrait(ArmiesType type, int id);
/// The rarity of a kind of tank, as the badges and colours of cards count it.
LevelCard TankRarity(int id);

}  // namespace gw
