/*
 * Floats a potion count up from a dead zombie's place, using a pooled item that goes back to the
 * pool once it has faded.
 */
#include "army/battle/item_drop_manager.hpp"

#include "army/battle/battle_field_control.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

constexpr Vec2 rise{0, 3};
constexpr float solidSeconds = 0.5f;
constexpr float fadeSeconds = 1;

}  // namespace

void ItemDropManager::PotionOnZombieDead(Vec2 position) {
    // Difficulty counts from 0, hence the 1 added: 3 potions per zombie at difficulty 2 show as
    // +9.
    const int potions = SaturatingMultiply(BattleFieldControl::Instance->roundData.potionPerZombie,
                                           BattleDataManager::Instance->levelOfDifficult + 1);
    Instance->StartTask(Instance->SetItemUp(CurrencyType::potion, potions, position));
}

Task ItemDropManager::SetItemUp(CurrencyType type, int value, Vec2 position) {
    Component* item = items.Take(GetObject());
    item->Find<Image>("icon")->SetPicture(LoadSource::SmallIconCurrency(type));
    item->Find<Text>("label")->SetText("+" + std::to_string(value));
    Object* object = item->GetObject();
    object->SetPosition(position);
    // A reused item comes back from its last fade at opacity 0 and would stay invisible without
    // this.
    object->SetOpacity(1);
    // Not awaited: the rise lasts 1.5 seconds, spanning the solid half second and the one-second
    // fade awaited below, so both end together.
    TweenManager::TweenMoveAnchorTime(object, position + rise, solidSeconds + fadeSeconds, Clock::Game);
    co_await Seconds(solidSeconds);
    co_await TweenManager::TweenOpacity(object, 0, fadeSeconds, Clock::Game).SetEase(Ease::InQuad);
    items.Release(item);
}

}  // namespace gw
