#include "platform/engine/render/sprite.hpp"
#include "platform/engine/time/task.hpp"
#include "platform/engine/time/tween.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

class StillScreen : public EngineTest {
protected:
    StillScreen() { device.OpenOffscreenWindow(); }

    /// Runs frames as the game's loop does, and gives which of them showed a new picture.
    std::vector<bool> ShowFrames(int count) {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) {
            RunFrames();
            shown.push_back(device.GetRenderer().Present(engine.Draw()));
        }
        return shown;
    }

    Task AfterFrames(int frames, Action change) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        change();
    }

    Object* sprite = Build(R"(<sprite picture="ui/circle"/>)");
    /// Stays shown, so that its tasks go on while the sprite hides.
    Component* host = SceneTree::Scene()->AddChild()->Add<Component>();
};

TEST_F(StillScreen, ShowsNothingWhileTheStepGoesOnAndTheFirstChangeInItsFrame) {
    ShowFrames(1);
    const std::int64_t firstStep = Time::frame;
    EXPECT_THAT(ShowFrames(20), testing::Each(false));
    EXPECT_EQ(Time::frame - firstStep, 20);

    Sprite* picture = sprite->Get<Sprite>();
    const std::pair<std::string_view, Action> changes[] = {
        {"a move", [&] { sprite->SetPositionX(sprite->Position().x + 1); }},
        {"a turn", [&] { sprite->SetRotation(30); }},
        {"a colour", [&] { picture->SetAlpha(0.5f); }},
        {"a flip", [&] { picture->SetFlipX(true); }},
        {"another picture", [&] { picture->SetPicture("ui/badge"); }},
        {"hiding", [&] { sprite->SetActive(false); }},
        {"showing", [&] { sprite->SetActive(true); }},
    };
    for (const auto& [what, change] : changes) {
        // The task's first step runs at once, so that the change comes in the third frame from now.
        host->StartTask(AfterFrames(3, change));
        EXPECT_THAT(ShowFrames(6), testing::ElementsAre(false, false, true, false, false, false)) << what;
    }
}

TEST_F(StillScreen, ShowsEveryFrameOfATweenAndThenRests) {
    ShowFrames(1);
    Tween::Start(sprite, 0.5f, Clock::Real, [this](float t) { sprite->SetPositionX(t); }).SetEase(Ease::Linear);
    const std::vector<bool> shown = ShowFrames(40);
    EXPECT_EQ(std::ranges::count(shown, true), 30);
    EXPECT_THAT(std::vector(shown.begin() + 30, shown.end()), testing::Each(false));
}

}  // namespace
}  // namespace gw
