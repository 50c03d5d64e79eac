#include "platform/engine/render/camera.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {

namespace {

/// The last map found, and what it was found from.
struct KnownMap {
    const Camera* camera = nullptr;
    float size = 0;
    /// The span of changes in which it was found, and the tree's shape then.
    std::uint64_t span = 0;
    std::uint64_t shape = 0;
    Affine map;
};

}  // namespace

Affine Camera::WorldToScreen() {
    static KnownMap known;
    const Camera* camera = Instance;
    // While neither it nor an ancestor has changed, a shown camera's object stands where it stood: only its size is
    // left to check.
    const bool shown = camera && camera->GetObject()->IsActive();
    if (shown && known.camera == camera && known.size == camera->size && known.shape == Object::ShapeRevision() &&
        camera->GetObject()->StandsSince(known.span)) {
        return known.map;
    }
    const Vec2 center = camera ? camera->GetObject()->WorldPosition() : Vec2{0, 0};
    const float zoom = screenSize.y / 2 / (camera ? camera->size : defaultSize);
    const Affine map{{zoom, 0}, {0, zoom}, screenSize / 2.0f - center * zoom};
    if (shown) known = {camera, camera->size, Object::ChangeSpan(), Object::ShapeRevision(), map};
    return map;
}

void Camera::Configure(const Attributes& attributes) {
    if (attributes.Read("view-size", size) && size <= 0) attributes.Reject("view-size");
}

}  // namespace gw
