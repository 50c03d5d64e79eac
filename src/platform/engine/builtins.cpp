#include "platform/engine/builtins.hpp"

#include "platform/engine/input/touch_area.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/collider.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "platform/engine/world/touch_camera.hpp"

namespace gw {

void RegisterBuiltins() {
    RegisterComponent<Camera>("camera");
    RegisterComponent<Sprite>("sprite");
    RegisterComponent<TouchArea>("touch");
    RegisterComponent<ParticleSystem>("particles");
    RegisterComponentForAttribute("collider", MakeComponent<Collider>);
    RegisterComponentForAttribute("map-bounds", MakeComponent<TouchCamera>);
}

}  // namespace gw
