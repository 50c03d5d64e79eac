/*
 * Puts pictures and layouts on a map, and builds the city's ground and props from its plan. Both
 * kinds go through one helper, which sets the position and then the drawing order. The static
 * calls keep no state, and the world map's ground uses them too.
 */
#include "ui/city_map/city_map.hpp"

#include "core/toolbox/routines.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "ui/city_map/city_plan.hpp"

namespace gw {
namespace {

Object* Stand(Object* object, Vec2 position) {
    // The position comes first, because the order is worked out from it.
    object->SetPosition(position);
    Master::SortOnMap(object);
    return object;
}

}  // namespace

Sprite* CityMap::AddSprite(Object* parent, std::string_view picture, Vec2 position) {
    Sprite* sprite = Stand(parent->AddChild(), position)->Add<Sprite>();
    sprite->SetPicture(picture);
    return sprite;
}

Object* CityMap::AddLayout(Object* parent, std::string_view layout, Vec2 position) {
    return Stand(Instantiate(layout, parent), position);
}

void CityMap::OnCreate() {
    const CityPlan& plan = CityPlan::Get();
    Object* ground = Find("ground");
    Object* props = Find("props");
    // Ground tiles give up the order that AddSprite set, so they are not sorted among the props.
    for (const auto& tile : plan.ground)
        AddSprite(ground, tile.picture, tile.position)->GetObject()->SetOrder(std::nullopt);
    for (const auto& prop : plan.props) AddSprite(props, prop.picture, prop.position);
    Camera::Instance->Find<TouchCamera>("")->bounds = {plan.camera.min, plan.camera.max};
}

}  // namespace gw
