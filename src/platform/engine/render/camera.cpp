#include "platform/engine/render/camera.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {

Affine Camera::WorldToScreen() {
    const Camera* camera = Instance;
    const Vec2 center = camera ? camera->GetObject()->WorldPosition() : Vec2{0, 0};
    const float zoom = screenSize.y / 2 / (camera ? camera->size : defaultSize);
    return {{zoom, 0}, {0, zoom}, screenSize / 2.0f - center * zoom};
}

void Camera::Configure(const Attributes& attributes) {
    if (attributes.Read("view-size", size) && size <= 0) attributes.Reject("view-size");
}

}  // namespace gw
