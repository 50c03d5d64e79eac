#pragma once

#include "core/number/currency.hpp"
#include "platform/engine/scene/component.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// The "+3" that rises where a zombie dies. It is only shown: the potions come with the victory.
class ItemDropManager : public Singleton<ItemDropManager> {
public:
    static void PotionOnZombieDead(Vec2 position);

private:
    Task SetItemUp(CurrencyType type, int value, Vec2 position);

    Pool<Component> items{"battle/item_drop"};
};

}  // namespace gw
