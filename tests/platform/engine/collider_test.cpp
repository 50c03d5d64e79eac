/*
 * Checks the enter, stay and exit events that overlapping colliders send. The fixture builds nodes
 * with colliders; a watched one writes each event with the other's tag into a shared log, and
 * running a frame hands over what was logged and empties it. Each expectation therefore covers
 * only what was heard since the last one. The tests go from the shapes themselves to still
 * contacts, switched-off colliders and handlers that change the scene.
 */
#include "platform/engine/world/collider.hpp"

#include "support/engine_test.hpp"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public EngineTest {
protected:
    // The attributes must include a collider, since the result is used without a check.
    Collider* Add(std::string_view attributes) { return Build(fmt::format("<node {}/>", attributes))->Get<Collider>(); }

    Collider* Watched(std::string_view attributes) {
        Collider* collider = Add(attributes);
        collider->OnEnter.Subscribe(collider, [this](Collider* other) { log.push_back("enter " + other->tag); });
        collider->OnStay.Subscribe(collider, [this](Collider* other) { log.push_back("stay " + other->tag); });
        collider->OnExit.Subscribe(collider, [this](Collider* other) { log.push_back("exit " + other->tag); });
        return collider;
    }

    std::vector<std::string> NextFrame() {
        RunFrames();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
};

// Places lie just inside and just outside contact. Two circles of radius 1 touch at distance 2:
// 1.4, 1.4 is 1.98 away and 1.5, 1.5 is 2.12. The point 5, 3 is 1.41 from the slanted wall's axis,
// less than half its thickness plus the radius, 1.5; 5, 2.8 is 1.56 away.
TEST_F(Triggers, ShapesOverlapByTheirTrueOutlines) {
    constexpr auto circle = R"(collider="circle" radius="1")";
    constexpr auto square = R"(collider="box" collider-size="2")";
    constexpr auto slantedWall = R"(collider="box" collider-size="20 1" rotation="45")";
    // The scale turns the offset of 2 into -4 and, by its larger part, the radius into 2. A circle
    // at -6.9 is 2.9 from that centre, within the 3 needed.
    constexpr auto mirrored = R"(collider="circle" radius="1" collider-offset="2 0" scale="-2 1")";
    const struct {
        const char *atOrigin, *other, *place;
        bool overlaps;
    } cases[] = {
        {circle, circle, "1.4 1.4", true},    {circle, circle, "1.5 1.5", false},
        {square, circle, "1.7 1.7", true},    {square, circle, "1.8 1.8", false},
        {square, circle, "0 1.99", true},     {square, square, "1.9 -1.9", true},
        {slantedWall, circle, "5 3", true},   {slantedWall, circle, "5 2.8", false},
        {slantedWall, square, "5 2.4", true}, {slantedWall, square, "5 2.2", false},
        {mirrored, circle, "-6.9 0", true},   {mirrored, circle, "4 0", false},
    };
    for (const auto& [atOrigin, other, place, overlaps] : cases) {
        const auto pair = {Watched(atOrigin), Watched(fmt::format(R"({} pos="{}")", other, place))};
        // Both colliders are watched, so one overlap is heard twice.
        EXPECT_EQ(NextFrame().size(), overlaps ? 2u : 0u) << atOrigin << " and " << other << " at " << place;
        for (Collider* collider : pair) collider->GetObject()->Destroy();
    }
}

TEST_F(Triggers, AContactEntersStaysAndExits) {
    Add(R"(collider="box" tag="Wall")");
    Object* walker = Watched(R"(collider="circle" pos="3 0")")->GetObject();
    EXPECT_THAT(NextFrame(), IsEmpty());
    walker->SetPositionX(0.9f);
    EXPECT_THAT(NextFrame(), ElementsAre("enter Wall"));
    EXPECT_THAT(NextFrame(), ElementsAre("stay Wall"));
    // The walker jumps clear to the other side, and the frame tells of the exit alone, without
    // another stay.
    walker->SetPositionX(-3);
    EXPECT_THAT(NextFrame(), ElementsAre("exit Wall"));
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(Triggers, AContactStaysWhileNothingMovesAndEndsWhenAShapeShrinks) {
    Add(R"(collider="box" tag="Wall")");
    Collider* walker = Watched(R"(collider="circle" pos="0.9 0")");
    EXPECT_THAT(NextFrame(), ElementsAre("enter Wall"));
    for (int i = 0; i < 3; ++i) EXPECT_THAT(NextFrame(), ElementsAre("stay Wall"));
    // A change of shape must end a contact just as a move does, though the collider stays in
    // place.
    walker->SetRadius(0.3f);
    EXPECT_THAT(NextFrame(), ElementsAre("exit Wall"));
    walker->SetRadius(0.5f);
    EXPECT_THAT(NextFrame(), ElementsAre("enter Wall"));
}

TEST_F(Triggers, AStayIsHeardByAHandlerAddedWhileNothingMoves) {
    Collider* wall = Add(R"(collider="box" tag="Wall")");
    Add(R"(collider="circle" tag="Walker" pos="0.9 0")");
    // The contact has stood for several frames with nobody listening. A stay must still reach a
    // handler that is added later, without anything moving to bring the pair up again.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(NextFrame(), IsEmpty());
    const Subscription heard = wall->OnStay.Subscribe(wall, [this](Collider* other) { log.push_back(other->tag); });
    EXPECT_THAT(NextFrame(), ElementsAre("Walker"));
    EXPECT_THAT(NextFrame(), ElementsAre("Walker"));
    heard.End();
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(Triggers, DisablingForgetsContactsEvenWithinOneFrame) {
    Collider* zombie = Add(R"(collider="circle" tag="Enemies")");
    Collider* blast = Watched(R"(collider="circle" collider-enabled="false")");
    EXPECT_THAT(NextFrame(), IsEmpty());
    blast->SetEnabled(true);
    EXPECT_THAT(NextFrame(), ElementsAre("enter Enemies"));
    // Switched off and on between two frames. The contact is forgotten at once, so the next frame
    // tells of an enter and not a stay.
    blast->SetActive(false);
    blast->SetActive(true);
    EXPECT_THAT(NextFrame(), ElementsAre("enter Enemies"));
    // A contact whose partner is destroyed ends without an exit.
    zombie->GetObject()->Destroy();
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(Triggers, AHandlerMayDestroyAndCreateColliders) {
    Collider* blast = Watched(R"(collider="circle" radius="9")");
    Collider* first = Add(R"(collider="circle" tag="first" pos="4 0")");
    Collider* second = Add(R"(collider="circle" tag="second" pos="-4 0")");
    blast->OnEnter.Subscribe(first, [&](Collider* other) {
        if (other != first) return;
        // The handler destroys both its own subscriber and a collider whose enter is still due.
        // That enter must not be told, and the collider created here is first met in the next
        // frame.
        first->GetObject()->Destroy();
        second->GetObject()->Destroy();
        Add(R"(collider="circle" tag="new")");
    });
    EXPECT_THAT(NextFrame(), ElementsAre("enter first"));
    EXPECT_THAT(NextFrame(), ElementsAre("enter new"));
}

}  // namespace
}  // namespace gw
