#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/device/geometry.hpp"

namespace gw {

/// Where everything stands in a city, the player's or a visited one, in world units.
struct CityPlan {
    struct Place {
        std::string picture;
        Vec2 position{0, 0};

        static void Fields(auto& field) {
            field("picture", &Place::picture);
            field("position", &Place::position);
        }
    };

    struct Plot : Place {
        /// The number of a BuildingType or a ResourceHouseType.
        int type = 0;

        static void Fields(auto& field) {
            Place::Fields(field);
            field("type", &Plot::type);
        }
    };

    struct View {
        Vec2 min{0, 0};
        Vec2 max{0, 0};

        static void Fields(auto& field) {
            field("min", &View::min);
            field("max", &View::max);
        }
    };

    /// A gift carrier's way: where it comes in, where it stops to leave its gift, where it leaves, and where the gift
    /// lies.
    struct Delivery {
        Vec2 start{0, 0};
        Vec2 stop{0, 0};
        Vec2 exit{0, 0};
        Vec2 gift{0, 0};

        static void Fields(auto& field) {
            field("start", &Delivery::start);
            field("stop", &Delivery::stop);
            field("exit", &Delivery::exit);
            field("gift", &Delivery::gift);
        }
    };

    struct March {
        Vec2 from{0, 0};
        Vec2 to{0, 0};

        static void Fields(auto& field) {
            field("from", &March::from);
            field("to", &March::to);
        }
    };

    struct WallBreaker {
        Vec2 position{0, 0};
        /// "RightTop", "RightBot", "LeftTop" or "LeftBot".
        std::string direction;

        static void Fields(auto& field) {
            field("position", &WallBreaker::position);
            field("direction", &WallBreaker::direction);
        }
    };

    /// The corners of the ground, which the view must not leave.
    View camera;
    std::vector<Place> ground;
    std::vector<Place> props;
    /// By slot.
    std::vector<Vec2> factories;
    /// By BuildingType.
    std::vector<Plot> buildings;
    /// House, turbine, garage, hospital, three towers, four barriers.
    std::vector<Plot> houses;
    std::array<Delivery, 2> trains;
    Delivery helicopter;
    March soldier;
    std::vector<Vec2> wanderers;
    std::vector<WallBreaker> wallBreakers;
    std::vector<Vec2> sand;

    /// The shipped plan, read on first use.
    static const CityPlan& Get();

    static void Fields(auto& field) {
        field("camera", &CityPlan::camera);
        field("ground", &CityPlan::ground);
        field("props", &CityPlan::props);
        field("factories", &CityPlan::factories);
        field("buildings", &CityPlan::buildings);
        field("houses", &CityPlan::houses);
        field("trains", &CityPlan::trains);
        field("helicopter", &CityPlan::helicopter);
        field("soldier", &CityPlan::soldier);
        field("wanderers", &CityPlan::wanderers);
        field("wallBreakers", &CityPlan::wallBreakers);
        field("sand", &CityPlan::sand);
    }
};

}  // namespace gw
