#include "ui/widgets/map_label.hpp"

#include "platform/engine/render/camera.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

/// A label on the map whose middle is on the screen, 14 units from its left side, so that it is slid in to be read
/// whole.
class MapLabelAtTheEdge : public EngineTest {
protected:
    MapLabelAtTheEdge() {
        device.OpenOffscreenWindow();
        label->Add<MapLabel>();
    }

    /// Runs frames as the game's loop does, and gives which of them showed a new picture and which stamped a change.
    std::pair<std::vector<bool>, std::vector<bool>> ShowFrames(int count) {
        std::vector<bool> shown;
        std::vector<bool> stamped;
        for (int i = 0; i < count; ++i) {
            const std::uint64_t before = Object::Revision();
            RunFrames();
            shown.push_back(engine.Show());
            stamped.push_back(Object::Revision() != before);
        }
        return {shown, stamped};
    }

    float LeftSide() const { return label->ToScreen().Bounds(label->LocalRect()).min.x; }

    Object* eye = Build(R"(<camera view-size="4"/>)");
    /// What it names, which moves with the camera while the label stays at the side.
    Object* site = Build(R"(<node pos="-2.2 0"><sprite picture="ui/circle"/><node scale="0.002">
                              <image id="label" picture="ui/pill" size="200 80"/></node></node>)");
    Object* label = site->Find("label");
};

TEST_F(MapLabelAtTheEdge, ShowsNothingWhileItRestsAndIsKeptWithinTheEdgeInTheFrameThatMovesIt) {
    ShowFrames(2);
    ASSERT_NEAR(LeftSide(), 12, 0.01f) << "kept a margin's width from the side";
    const auto [stillShown, stillStamped] = ShowFrames(20);
    EXPECT_THAT(stillShown, testing::Each(false));
    EXPECT_THAT(stillStamped, testing::Each(false));

    const std::pair<std::string_view, Action> moves[] = {
        {"a moved camera", [&] { eye->SetPositionX(-0.05f); }},
        {"a zoomed camera", [&] { eye->Get<Camera>()->size = 4.2f; }},
        {"a moved site", [&] { site->SetPositionX(-2.3f); }},
        {"a scaled parent", [&] { label->Parent()->SetScale(Vec2{0.0021f}); }},
        {"a moved label", [&] { label->SetPositionY(50); }},
    };
    for (const auto& [what, move] : moves) {
        move();
        EXPECT_THAT(ShowFrames(1).first, testing::ElementsAre(true)) << what;
        EXPECT_NEAR(LeftSide(), 12, 0.01f) << what;
        const auto [shown, stamped] = ShowFrames(3);
        EXPECT_THAT(shown, testing::Each(false)) << what;
        EXPECT_THAT(stamped, testing::Each(false)) << what;
    }
}

}  // namespace
}  // namespace gw
