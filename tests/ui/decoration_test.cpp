#include "ui/decorations/decoration.hpp"

#include "core/toolbox/master.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

/// A decoration that walks where it is told.
class Walker : public Decoration {
public:
    using Decoration::MoveTo;
};

class WalkerOnTheMap : public EngineTest {
protected:
    Object* eye = Build(R"(<camera view-size="4"/>)");
    Object* yard = Build(R"(<node pos="0.5 0.25"><sprite id="image" picture="ui/circle"/></node>)");
    Walker* walker = yard->Add<Walker>();
};

TEST_F(WalkerOnTheMap, IsSortedByItsHeightInTheWorldInEveryFrameOfAWalkThoughWhereItWalksMoves) {
    Object* body = yard->Find("image");
    // Seven units in a little over two seconds: a step between two orders every two frames or so.
    walker->MoveTo({0, 7}, 3);
    const std::pair<int, std::function<void()>> moves[] = {
        {40, [&] { yard->SetPositionY(1.33f); }},
        {80, [&] { yard->SetScale(Vec2{0.7f}); }},
        {100, [&] { yard->SetRotation(30); }},
    };
    for (int frame = 0; frame < 150; ++frame) {
        for (const auto& [at, move] : moves) {
            if (frame == at) move();
        }
        RunFrames();
        // Each shown frame ends a span of changes.
        engine.Draw();
        EXPECT_EQ(body->GetOrder().value_or(-1), Master::OrderOnMap(body->WorldPosition().y)) << frame;
    }
}

}  // namespace
}  // namespace gw
