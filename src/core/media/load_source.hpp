#pragma once

#include "core/number/currency.hpp"
#include "economy/cards/reward_card.hpp"
#include "economy/resources/resource_stats.hpp"
#include "platform/engine/render/picture.hpp"

/// The art that several screens pick by a kind or a number. Art with one user is named where it is used.
namespace gw::LoadSource {

enum class ButtonSkin { Green, Teal, Gold, Red, Grey };
enum class Tick { Empty, Missed, Done };

inline constexpr int avatarCount = 12;

Picture BtnImage(ButtonSkin skin);
Picture TickBox(Tick tick);

Picture SmallIconCurrency(CurrencyType type);
Picture LargeIconCurrency(CurrencyType type);
Picture SmallNormalCardSprite(CardNormalType type);
Picture LargeNormalCardSprite(CardNormalType type);
Picture ResourceIcon(ResourceType type);

Picture TechSprite(CardTechType type, LevelCard level);
/// A card's face, the frame behind an icon, and the badge of a rarity.
Picture TechLevelBgSprite(LevelCard level);
Picture IconBg(LevelCard level);
Picture RareSprite(LevelCard level);
Color CardLevelColor(LevelCard level);

/// An id out of range gives avatar 0.
Picture Avatar(int avaId);
/// These hold their number to the pictures there are.
Picture RecordRankImage(int rank);
Picture StarTierSprite(int index);

}  // namespace gw::LoadSource
