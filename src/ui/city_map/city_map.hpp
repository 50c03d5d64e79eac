#pragma once

#include <string_view>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Sprite;

/// Lays a city's ground and props, and keeps the scene's camera over them. Layout: `city/map`.
class CityMap : public Component {
public:
    /// Stands a picture on the map, sorted among the others by its place.
    static Sprite* AddSprite(Object* parent, std::string_view picture, Vec2 position);
    /// Builds a layout there, sorted in the same way.
    static Object* AddLayout(Object* parent, std::string_view layout, Vec2 position);

protected:
    void OnCreate() override;
};

}  // namespace gw
