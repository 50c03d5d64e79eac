/*
 * Checks that the engine builds a draw list and shows a picture only in frames where something
 * visible has changed. A counting visual tells whether a list was built, and the engine's own
 * answer tells whether a picture was shown. Changes are made by tasks inside a running frame, and
 * the tests compare the two results frame by frame. Each test first shows one frame, so that the
 * picture of the freshly built scene is not taken for a change.
 */
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/time/task.hpp"
#include "platform/engine/time/tween.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

/// Draws nothing, and counts the frames that drew it: those in which the engine built its draw list.
class DrawCounter : public Visual {
public:
    int draws = 0;

    void Draw(device::DrawList&, const Placement&) override { ++draws; }
};

class StillScreen : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the scene is already built when
    // the window opens.
    StillScreen() { device.OpenOffscreenWindow(); }

    /// Runs frames as the game's loop does, and gives which of them showed a new picture.
    std::vector<bool> ShowFrames(int count) {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) {
            RunFrames();
            shown.push_back(engine.Show());
        }
        return shown;
    }

    /// The same, with which of them built a draw list.
    std::pair<std::vector<bool>, std::vector<bool>> ShowAndDrawFrames(int count) {
        std::vector<bool> shown;
        std::vector<bool> drawn;
        for (int i = 0; i < count; ++i) {
            // Taken anew each frame, as the counter itself only ever grows.
            const int before = counter->draws;
            RunFrames();
            shown.push_back(engine.Show());
            drawn.push_back(counter->draws != before);
        }
        return {shown, drawn};
    }

    // The action is taken by value, so the coroutine keeps its own copy across the waits.
    Task AfterFrames(int frames, Action change) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        change();
    }

    Object* sprite = Build(R"(<sprite picture="ui/circle"/>)");
    Object* other = Build(R"(<sprite picture="ui/badge" pos="0.3 0.2"/>)");
    Object* eye = Build(R"(<camera view-size="4"/>)");
    Object* canvas = Build(R"(<screen><text id="label" text="12" font-size="80"/>
                                      <image id="box" color="#d04020" pos="0 -400" size="100 100"/></screen>)");
    Text* label = canvas->Find<Text>("label");
    Object* box = canvas->Find("box");
    /// Stays shown, so that its tasks go on while the sprite hides.
    Component* host = SceneTree::Scene()->AddChild()->Add<Component>();
    // Needs the host, as the label and the box need the canvas: members are initialised in the
    // order of their declaration, which must therefore stay as it is.
    DrawCounter* counter = host->GetObject()->Add<DrawCounter>();
};

TEST_F(StillScreen, ShowsNothingWhileTheStepGoesOnAndTheFirstChangeInItsFrame) {
    ShowFrames(1);
    const std::int64_t firstStep = Time::frame;
    const auto [stillShown, stillDrawn] = ShowAndDrawFrames(20);
    EXPECT_THAT(stillShown, testing::Each(false));
    EXPECT_THAT(stillDrawn, testing::Each(false));
    // The engine kept stepping through all 20 frames, so the missing pictures are not due to a
    // halt.
    EXPECT_EQ(Time::frame - firstStep, 20);

    Sprite* picture = sprite->Get<Sprite>();
    Object* made = nullptr;
    // The changes are applied one after another to the same scene. Hiding comes before showing,
    // and the object made by one entry is destroyed by the next, so they cannot be reordered
    // freely.
    const std::pair<std::string_view, Action> changes[] = {
        {"a move", [&] { sprite->SetPositionX(sprite->Position().x + 1); }},
        {"a nudge",
         [&] {
             sprite->SetNudge({0, -0.5f});
         }},
        {"a turn", [&] { sprite->SetRotation(30); }},
        {"a scale",
         [&] {
             sprite->SetScale({1.5f, 1});
         }},
        {"an opacity", [&] { sprite->SetOpacity(0.5f); }},
        {"a colour", [&] { picture->SetAlpha(0.5f); }},
        {"a flip", [&] { picture->SetFlipX(true); }},
        {"another picture", [&] { picture->SetPicture("ui/badge"); }},
        {"a place among siblings", [&] { other->SetAsFirstSibling(); }},
        {"an order", [&] { other->SetOrder(1); }},
        {"a new parent", [&] { other->SetParent(sprite); }},
        {"hiding", [&] { sprite->SetActive(false); }},
        {"showing", [&] { sprite->SetActive(true); }},
        {"a disabled visual", [&] { picture->SetEnabled(false); }},
        {"an enabled visual", [&] { picture->SetEnabled(true); }},
        {"a new object", [&] { made = Build(R"(<sprite picture="ui/circle" pos="-1 -1"/>)"); }},
        {"a destroyed object", [&] { made->Destroy(); }},
        {"a text", [&] { label->SetText("47"); }},
        {"a size",
         [&] {
             box->SetSize({300, 100});
         }},
        {"an anchor",
         [&] {
             box->SetAnchor({0, 0});
         }},
        {"a moved camera",
         [&] {
             eye->SetPosition({1, 0});
         }},
        {"a zoomed camera", [&] { eye->Get<Camera>()->size = 6; }},
        {"a lost picture", [&] { device.GetRenderer().Invalidate(); }},
    };
    for (const auto& [what, change] : changes) {
        // The task's first step runs at once, so that the change comes in the third frame from now.
        host->StartTask(AfterFrames(3, change));
        const auto [shown, drawn] = ShowAndDrawFrames(6);
        // With a wait of three frames the change falls into the third, and just that one shows a
        // picture. An extra one later would mean that the engine had not come to rest.
        EXPECT_THAT(shown, testing::ElementsAre(false, false, true, false, false, false)) << what;
        // A lost picture is drawn again from the list that it had.
        if (what != "a lost picture") {
            EXPECT_THAT(drawn, testing::ElementsAre(false, false, true, false, false, false)) << what;
        }
    }
}

TEST_F(StillScreen, DrawsNothingForWhatChangesWhileHidden) {
    sprite->SetActive(false);
    ShowFrames(1);
    // The lambda captures nothing and gets the object as a parameter. Parameters are copied into
    // the coroutine, whereas captures would live in the temporary lambda, which is gone after this
    // statement.
    host->StartTask([](Object* hidden) -> Task {
        for (int i = 0;; ++i) {
            hidden->SetPositionX(0.1f * static_cast<float>(i % 10));
            // The opacity alternates, so every frame holds a real change that would show if the
            // sprite were visible.
            hidden->Get<Sprite>()->SetAlpha(i % 2 == 0 ? 1 : 0.5f);
            co_await NextFrame();
        }
    }(sprite));
    const auto [shown, drawn] = ShowAndDrawFrames(10);
    EXPECT_THAT(shown, testing::Each(false));
    EXPECT_THAT(drawn, testing::Each(false));

    // Showing it shows it where it has got to.
    sprite->SetActive(true);
    EXPECT_THAT(ShowFrames(1), testing::ElementsAre(true));
}

TEST_F(StillScreen, ShowsEveryFrameOfWhatMovesAndThenRests) {
    ShowFrames(1);
    // A linear ease moves the sprite by 1/30 in each of the 30 frames, so no two neighbouring
    // frames look alike.
    Tween::Start(sprite, 0.5f, Clock::Real, [this](float t) { sprite->SetPositionX(t); }).SetEase(Ease::Linear);
    const std::vector<bool> shown = ShowFrames(40);
    EXPECT_EQ(std::ranges::count(shown, true), 30);
    // Copies the last 10 of the 40 frames, after the tween has arrived.
    EXPECT_THAT(std::vector(shown.begin() + 30, shown.end()), testing::Each(false));

    auto* sparks = Build(R"(<particles picture="ui/circle" burst="5" life="0.25" speed="2"/>)")->Get<ParticleSystem>();
    sparks->Play();
    const std::vector<bool> sparkling = ShowFrames(40);
    // A life of 0.25 seconds is 15 frames. The limits leave some slack at both ends: at least 12
    // of the first 14 must show a picture, and from the 21st on none may.
    EXPECT_GE(std::ranges::count(std::vector(sparkling.begin(), sparkling.begin() + 14), true), 12);
    EXPECT_THAT(std::vector(sparkling.begin() + 20, sparkling.end()), testing::Each(false));
}

}  // namespace
}  // namespace gw
