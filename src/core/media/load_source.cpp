/*
 * Turns kinds, levels and numbers into pictures by building their asset names. Enum values index
 * the name tables or go into the name as numbers, so the order of an enum and its table must
 * agree. Ranks and star tiers instead pick from a family of frames.
 */
#include "core/media/load_source.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace gw::LoadSource {
namespace {

constexpr std::array skinNames{"green", "teal", "gold", "red", "grey"};
// In the order of Tick: Empty is "off", Missed is "missed" and Done is "on".
constexpr std::array tickNames{"off", "missed", "on"};
constexpr std::array normalCardNames{"free_spin", "exp"};
constexpr std::array resourceNames{"food", "electric", "oil", "blood", "iron"};
constexpr std::array techNames{"multiple_gold", "decrease_upgrade_money", "decrease_factory_time",
                               "increase_diamond_percentage", "increase_diamond_value"};
// Indexed by LevelCard without a bounds check, so each level in use needs an entry.
constexpr std::array levelColors{Color::Hex(0x6cc0ff), Color::Hex(0xd088f8), Color::Hex(0xffac48)};

// The suffix may be text or a number, as fmt prints both.
template <class Suffix>
Picture Named(std::string_view prefix, Suffix suffix) {
    return Picture(fmt::format("{}{}", prefix, suffix));
}

Picture Clamped(std::string_view family, int index) {
    const Frames& pictures = LoadFrames(family);
    // With 5 pictures, index 7 gives the last, 4, and -1 gives 0. The family must hold at least
    // one picture, as clamp needs a low bound no higher than the high one.
    return pictures[std::clamp(index, 0, static_cast<int>(pictures.size()) - 1)];
}

}  // namespace

Picture BtnImage(ButtonSkin skin) {
    return Named("ui/button_", skinNames[IndexOf(skin)]);
}

Picture TickBox(Tick tick) {
    return Named("ui/checkbox_", tickNames[IndexOf(tick)]);
}

Picture SmallIconCurrency(CurrencyType type) {
    // Currencies, normal cards and resources share this folder, so a name used by two kinds would
    // give both the same picture.
    return Named("ui/icon/", NameOf(type));
}

Picture LargeIconCurrency(CurrencyType type) {
    return Named("cards/large/", NameOf(type));
}

Picture SmallNormalCardSprite(CardNormalType type) {
    return Named("ui/icon/", normalCardNames[IndexOf(type)]);
}

Picture LargeNormalCardSprite(CardNormalType type) {
    return Named("cards/large/", normalCardNames[IndexOf(type)]);
}

Picture ResourceIcon(ResourceType type) {
    return Named("ui/icon/", resourceNames[IndexOf(type)]);
}

Picture TechSprite(CardTechType type, LevelCard level) {
    // The type picks the folder and the level the file, as in "cards/boost/multiple_gold/0".
    return Picture(fmt::format("cards/boost/{}/{}", techNames[IndexOf(type)], IndexOf(level)));
}

Picture TechLevelBgSprite(LevelCard level) {
    return Named("cards/level/", IndexOf(level));
}

Picture IconBg(LevelCard level) {
    return Named("cards/frame/", IndexOf(level));
}

Picture RareSprite(LevelCard level) {
    return Named("cards/rarity/", IndexOf(level));
}

Color CardLevelColor(LevelCard level) {
    return levelColors[IndexOf(level)];
}

Picture Avatar(int avaId) {
    // With 12 avatars, 11 is the last valid id, and 12 or -1 falls back to 0.
    return Named("avatars/", avaId >= 0 && avaId < avatarCount ? avaId : 0);
}

Picture RecordRankImage(int rank) {
    return Clamped("cards/rank", rank);
}

Picture StarTierSprite(int index) {
    return Clamped("cards/star", index);
}

}  // namespace gw::LoadSource
