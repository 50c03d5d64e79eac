/*
 * Describes a battlefield as plain data: the ground, the wall, the places of the units and the
 * zombies' lines. Each struct names its members in a Fields template, which passes a key and a
 * member pointer to whatever visitor it is given; JSON loading goes through these. A member left
 * out of Fields is unknown to the loader and keeps its default.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "army/roster/battle_data.hpp"
#include "platform/engine/math.hpp"

namespace gw {

/// Where everything stands on a battlefield, in world units.
struct BattlePlan {
    /// y = ax + b.
    struct Line {
        float a = 0;
        float b = 0;

        // With a = 0.75 and b = 1, x = 4 gives the point (4, 4). DistanceTo divides the vertical
        // gap by the root of 1 + a * a, here 1.25, to get the perpendicular distance: (4, 9) lies
        // 5 above that point and 4 from the line.
        Vec2 At(float x) const { return {x, a * x + b}; }
        /// Negative below the line.
        float DistanceTo(Vec2 point) const { return (point.y - At(point.x).y) / std::sqrt(1 + a * a); }

        static void Fields(auto& field) {
            field("a", &Line::a);
            field("b", &Line::b);
        }
    };

    struct Segment : Line {
        float minX = 0;
        float maxX = 0;

        static void Fields(auto& field) {
            // Visits the base's members with the same visitor, so a and b stand beside minX and
            // maxX in one object.
            Line::Fields(field);
            field("minX", &Segment::minX);
            field("maxX", &Segment::maxX);
        }
    };

    struct WallPiece {
        std::string picture;
        Vec2 position{0, 0};

        static void Fields(auto& field) {
            field("picture", &WallPiece::picture);
            field("position", &WallPiece::position);
        }
    };

    struct Gun {
        Vec2 crosshair{0, 0};

        static void Fields(auto& field) { field("crosshair", &Gun::crosshair); }
    };

    std::vector<std::string> fields;
    Vec2 fieldCentre{0, 0};
    Vec2 fieldSize{0, 0};
    /// Where a walking zombie's feet stop.
    Line wallLine;
    /// In building order.
    std::vector<std::vector<WallPiece>> wallGroups;
    // Both array lengths come from BattleData, so the plan's places must change along with those
    // constants.
    std::array<Vec2, BattleData::soliderPlaceCount> soldierSlots{};
    std::array<Vec2, BattleData::maxHeavyTankSlot> tankSlots{};
    Segment spawnLine;
    Vec2 walkFrom{0, 0};
    Vec2 walkTo{0, 0};
    Gun gun;

    /// The shipped plan, read on first use.
    static const BattlePlan& Get();

    static void Fields(auto& field) {
        field("fields", &BattlePlan::fields);
        field("fieldCentre", &BattlePlan::fieldCentre);
        field("fieldSize", &BattlePlan::fieldSize);
        field("wallLine", &BattlePlan::wallLine);
        field("wallGroups", &BattlePlan::wallGroups);
        field("soldierSlots", &BattlePlan::soldierSlots);
        field("tankSlots", &BattlePlan::tankSlots);
        field("spawnLine", &BattlePlan::spawnLine);
        field("walkFrom", &BattlePlan::walkFrom);
        field("walkTo", &BattlePlan::walkTo);
        field("gun", &BattlePlan::gun);
    }
};

}  // namespace gw
