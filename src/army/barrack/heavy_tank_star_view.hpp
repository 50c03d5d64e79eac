#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Shows a tier as one to five stars, whose colour changes every five tiers. Template: `tier-stars`.
class HeavyTankStarView : public Component {
public:
    void SetupTierStar(int tier);
};

}  // namespace gw
