/*
 * Checks motions by running an exact number of frames and counting how often the finishing
 * callback was called. The fixture supplies one sprite, the counter and the callback that raises
 * it. Each test starts a motion, advances the frames, and then looks at the counter and at the
 * state the object was left in.
 */
#include "core/toolbox/tween_manager.hpp"

#include "core/toolbox/routines.hpp"
#include "platform/engine/render/sprite.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

class MotionTest : public EngineTest {
protected:
    Object* object = Build("<sprite/>");
    int done = 0;
    const Action finish = [this] { ++done; };
};

TEST_F(MotionTest, AChainTakesItsTimeAndEndsAtRestUnlessKilled) {
    TweenManager::SwingObj(object, 15, 0.2f, finish);
    // The chain takes 48 frames, which is 0.8 s at 60 frames a second, so after 47 it must not
    // have finished.
    RunFrames(47);
    EXPECT_EQ(done, 0);
    RunFrames();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object->Rotation(), 0);

    TweenManager::SwingObj(object, 15, 0.2f, finish);
    RunFrames(20);
    // Killing the chain also drops its callback: the 100 frames that follow are more than it had
    // left, yet the counter stays at 1.
    Tween::KillAll(object);
    RunFrames(100);
    EXPECT_EQ(done, 1);
}

TEST_F(MotionTest, AClosingPanelTakesNoInputAndIsLeftReadyToOpen) {
    TweenManager::ScaleOff(object, finish);
    // Input is refused from the call on, not from the end of the motion. Once the panel is hidden,
    // input and scale are restored for the next opening.
    EXPECT_FALSE(object->TakesInput());
    RunFrames(6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(object->IsActive());
    EXPECT_TRUE(object->TakesInput());
    EXPECT_EQ(object->Scale(), Vec2(1));
}

TEST_F(MotionTest, AnAnimationFasterThanTheFramesSkipsNoCallback) {
    std::vector<int> shown;
    const Frames frames(3, Picture("ui/white"));
    const auto onRun = [&](int index) { shown.push_back(index); };
    Sprite* sprite = object->Get<Sprite>();
    // At 600 pictures a second several fall due within one frame. They are still reported one by
    // one in order, and the loop's finish is counted between rounds.
    sprite->StartTask(
        Master::PlayAnimationFPS(sprite, frames, 600, {.isLoop = true, .onRun = onRun, .onComplete = finish}));
    RunFrames(6);
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace gw
