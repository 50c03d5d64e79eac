#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.hpp"

namespace gw {

constexpr int campsPerLevel = 3;

/// Where everything stands on the world map, in world units round the player's base. It is the same on every visit.
struct WorldPlan {
    struct Feature {
        std::string picture;
        Vec2 position;
    };

    static constexpr float tileSize = 12;

    /// Both nearest first.
    std::vector<Vec2> camps;
    std::vector<Vec2> bases;
    std::vector<Feature> features;
    /// The ground is a square of this many tiles a side, centred on the origin.
    int tilesPerSide = 0;

    static WorldPlan Make(int campCount, int baseCount);
    Rect Bounds() const { return Rect::Around({0, 0}, Vec2(static_cast<float>(tilesPerSide) * tileSize)); }
};

/// A fixed, even scattering of whole numbers over 0 to `count` - 1.
int Scatter(int seed, int count);

}  // namespace gw
