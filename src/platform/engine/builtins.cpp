/*
 * Ties the names used in layouts to the engine's component types, most by tag and a few by
 * attribute. The strings are what layouts refer to, so changing one breaks the layouts that use
 * it, while a type can be renamed freely.
 */
#include "platform/engine/builtins.hpp"

#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/canvas/layout_group.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/input/touch_area.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/render/video_view.hpp"
#include "platform/engine/world/collider.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "platform/engine/world/touch_camera.hpp"

namespace gw {

void RegisterBuiltins() {
    RegisterComponent<Camera>("camera");
    RegisterComponent<Sprite>("sprite");
    RegisterComponent<VideoView>("video");
    RegisterComponent<TouchArea>("touch");
    RegisterComponent<ParticleSystem>("particles");
    RegisterComponent<Image>("image");
    RegisterComponent<Text>("text");
    RegisterComponent<Button>("button");
    RegisterComponent<Toggle>("toggle");
    RegisterComponent<Slider>("slider");
    RegisterComponent<InputField>("input-field");
    RegisterComponent<ScrollList>("scroll");
    RegisterComponent<Row>("row");
    RegisterComponent<Column>("column");
    RegisterComponent<Grid>("grid");
    // Chosen by an attribute instead of a tag, so the function that makes the component is handed
    // over directly.
    RegisterComponentForAttribute("collider", MakeComponent<Collider>);
    // Registered without a tag; the `map-bounds` attribute below is the name that leads to it.
    RegisterComponent<TouchCamera>();
    RegisterComponentForAttribute("map-bounds", MakeComponent<TouchCamera>);
}

}  // namespace gw
