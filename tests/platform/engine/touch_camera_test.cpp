/*
 * Drives a camera with injected pointer and zoom input and checks where its view ends up some
 * frames later. The map follows the pointer, so the camera moves the opposite way: a drag to the
 * left raises its x. Zooming and the map's bounds then limit what the view may show.
 */
#include "platform/engine/world/touch_camera.hpp"

#include "support/engine_test.hpp"

namespace gw {
namespace {

class MapCamera : public EngineTest {
protected:
    static constexpr Vec2 start{900, 1000};
    /// Five world units to the left.
    static constexpr Vec2 end{348, 1000};

    void Wheel(Vec2 position, float factor) {
        device.Inject({.type = InputType::Zoom, .position = position, .zoom = factor});
        RunFrames(60);
    }

    // Built first, because the two pointers below are taken from it and members are initialised in
    // the order of their declaration.
    Object* object = Build(R"(<camera view-size="10" map-bounds="-40 -20 40 20" zoom-min="10" zoom-max="15"/>)");
    TouchCamera* touch = object->Get<TouchCamera>();
    Camera* camera = object->Get<Camera>();
};

TEST_F(MapCamera, TheMapFollowsAHeldPointerAndStaysWhenItRestsBeforeRelease) {
    Send(InputType::PointerDown, start);
    Send(InputType::PointerMove, end);
    // Holding still before the release lets the speed die, so the camera stays at 5. The flick in
    // the next test glides past 8.
    RunFrames(30);
    Send(InputType::PointerUp, end);
    RunFrames(60);
    EXPECT_NEAR(object->Position().x, 5, 0.01f);
    EXPECT_EQ(object->Position().y, 0);
}

TEST_F(MapCamera, AFlickGlidesUntilItDiesAwayOrIsCaught) {
    Drag(start, end);
    RunFrames(180);
    const float rest = object->Position().x;
    EXPECT_GT(rest, 8);
    RunFrames(10);
    EXPECT_EQ(object->Position().x, rest);

    Drag(start, end);
    Send(InputType::PointerDown, start);
    const Vec2 caught = object->Position();
    RunFrames(10);
    EXPECT_EQ(object->Position(), caught);
}

TEST_F(MapCamera, ZoomKeepsThePointUnderThePointerAndItsLimits) {
    const Vec2 under = Camera::ScreenToWorld().Point(start);
    Wheel(start, 0.1f);
    // The factor divides the size: 10 / 0.1 = 100 is held to 15, then 15 / 1.25 = 12, and 12 / 9
    // falls below 10 and is held there.
    EXPECT_EQ(camera->size, 15);
    EXPECT_LT(glm::distance(Camera::ScreenToWorld().Point(start), under), 0.01f);
    Wheel(start, 1.25f);
    EXPECT_EQ(camera->size, 12);
    Wheel(start, 9);
    EXPECT_EQ(camera->size, 10);
}

TEST_F(MapCamera, TheViewStaysOnTheMapWhoeverMovesIt) {
    for (int i = 0; i < 5; ++i) Drag({600, 2000}, {600, 200});
    EXPECT_NEAR(Camera::View().max.y, 20, 0.001f);
    object->SetPosition({-99, 0});
    RunFrames();
    EXPECT_NEAR(Camera::View().min.x, -40, 0.001f);
    camera->size = 30;
    touch->ResetBounds();
    EXPECT_EQ(object->Position().y, 0);
}

TEST_F(MapCamera, ALockedCameraNeitherMovesNorSavesUpADrag) {
    touch->followFactor = 0;
    Drag(start, end);
    touch->followFactor = TouchCamera::defaultFollowFactor;
    // A drag saved up while the factor was 0 would show in these frames.
    RunFrames(30);
    TouchCamera::ignoreAllTouches = true;
    Drag(start, end);
    Wheel(start, 0.5f);
    EXPECT_EQ(object->Position(), Vec2(0, 0));
    EXPECT_EQ(camera->size, 10);

    // A scripted move that a scene switch cuts short must not freeze the next scene.
    object->Destroy();
    RunFrames();
    EXPECT_FALSE(TouchCamera::ignoreAllTouches);
}

}  // namespace
}  // namespace gw
