#include "platform/engine/builtins.hpp"

#include "platform/engine/input/touch_area.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {

void RegisterBuiltins() {
    RegisterComponent<Camera>("camera");
    RegisterComponent<Sprite>("sprite");
    RegisterComponent<TouchArea>("touch");
}

}  // namespace gw
