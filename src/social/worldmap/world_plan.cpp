/*
 * Works out the whole map from two counts, with no random source, so equal counts give an equal
 * plan. The size of the ground is found first, the sites that fit it are sorted outward from the
 * origin, and one walk over them deals out camps, bases and landmarks. Variation comes from
 * hashing the index of a site.
 */
#include "social/worldmap/world_plan.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gw {
namespace {

/// Sites lie on a staggered grid, each a little off its place. No base, camp or label is wider than what remains.
constexpr Vec2 cell{7.4f, 6.2f};
constexpr float maxJitter = 0.7f;
/// One site in so many is left to a landmark.
constexpr int landmarkPeriod = 5;
/// Open country beyond the last camp, so that the camera can centre on it.
constexpr float borderWidth = 17;

constexpr std::array landmarks{"world/feature/oasis", "world/feature/ruins",  "world/feature/swamp",
                               "world/feature/mast",  "world/feature/mesa_0", "world/feature/mesa_1"};
constexpr std::array scrub{"world/feature/cactus_0", "world/feature/cactus_1", "world/feature/rocks_0",
                           "world/feature/rocks_1",  "world/feature/bush_0",   "world/feature/bush_1",
                           "world/feature/wreck_0",  "world/feature/wreck_1",  "world/feature/bones"};

float Jitter(int seed) {
    constexpr int steps = 100;
    // Scatter gives 0 to 200, which is shifted to -100 to 100: a 150 becomes 0.7 * 50 / 100 =
    // 0.35.
    return maxJitter * static_cast<float>(Scatter(seed, 2 * steps + 1) - steps) / steps;
}

template <std::size_t size>
const char* Pick(const std::array<const char*, size>& pictures, int seed) {
    return pictures[Scatter(seed, size)];
}

/// The origin first, and then outward.
std::vector<Vec2> SitesWithin(const Rect& bounds) {
    const int columns = static_cast<int>(bounds.max.x / cell.x);
    const int rows = static_cast<int>(bounds.max.y / cell.y);
    std::vector<Vec2> sites;
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            // Two seeds a site, one for each axis, so that no two sites share one.
            const int seed = 2 * static_cast<int>(sites.size());
            const Vec2 place = Vec2(static_cast<float>(column) + (row % 2 == 0 ? 0 : 0.5f), row) * cell;
            // The origin stays exact, so that it sorts first and Make can skip it as the player's
            // base.
            sites.push_back(place == Vec2(0) ? place : place + Vec2(Jitter(seed), Jitter(seed + 1)));
        }
    }
    std::ranges::stable_sort(sites, {}, [](Vec2 site) { return glm::length(site); });
    return sites;
}

int TilesToHold(int occupants) {
    // One site in five goes to a landmark, so 100 occupants need 125 cells of 45.88 square units.
    // That is a circle of radius 42.7, or 59.7 with the border, which takes 5 tiles, doubled to 10
    // a side.
    const float area = static_cast<float>(occupants * landmarkPeriod) / (landmarkPeriod - 1) * cell.x * cell.y;
    const float radius = std::sqrt(area / std::numbers::pi_v<float>) + borderWidth;
    return 2 * static_cast<int>(std::ceil(radius / WorldPlan::tileSize));
}

}  // namespace

int Scatter(int seed, int count) {
    // Adding 1 keeps seed 0 from giving 0 whatever the count. The product may overflow, which is
    // well defined for unsigned numbers. `count` must be above 0.
    auto bits = static_cast<std::uint32_t>(seed + 1) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 15)) * 0x85EBCA6Bu;
    return static_cast<int>((bits ^ (bits >> 13)) % static_cast<std::uint32_t>(count));
}

WorldPlan WorldPlan::Make(int campCount, int baseCount) {
    WorldPlan plan;
    plan.tilesPerSide = TilesToHold(campCount + baseCount);
    const std::vector<Vec2> sites = SitesWithin(plan.Bounds());
    for (int i = 0; i < std::ssize(sites); ++i) {
        const Vec2 site = sites[i];
        plan.features.push_back({Pick(scrub, i), site + Vec2(cell.x / 2, Jitter(i))});
        if (i == 0) continue;

        // A camp comes next while the share of camps placed is no greater than that of bases,
        // cross-multiplied so that a count of 0 divides nothing. With 30 camps and 10 bases, sites
        // 1 to 4 give camp, base, camp, camp, site 5 is a landmark and site 6 a camp.
        const auto camps = std::ssize(plan.camps);
        const auto bases = std::ssize(plan.bases);
        if (i % landmarkPeriod == 0 || camps + bases == campCount + baseCount) {
            plan.features.push_back({Pick(landmarks, i), site});
        } else if (camps < campCount && camps * baseCount <= bases * campCount) {
            plan.camps.push_back(site);
        } else {
            plan.bases.push_back(site);
        }
    }
    return plan;
}

}  // namespace gw
