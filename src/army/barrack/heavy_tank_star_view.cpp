/*
 * Shows the first stars.count children, so a count of 3 leaves indices 0 to 2 visible, and sets
 * the coloured sprite on all.
 */
#include "army/barrack/heavy_tank_star_view.hpp"

#include "army/roster/tank_rules.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/image.hpp"

namespace gw {

void HeavyTankStarView::SetupTierStar(int tier) {
    const Stars stars = StarUnit(tier);
    for (Object* star : GetObject()->Children()) {
        star->SetActive(star->SiblingIndex() < stars.count);
        star->Get<Image>()->SetPicture(LoadSource::StarTierSprite(stars.colour));
    }
}

}  // namespace gw
