/*
 * Covers the object tree from building a layout to destruction: life steps, singletons, scene
 * loads, coordinates, drawing order, templates, error messages and pools, with one test of events
 * at the end. Most tests build a small layout, change it or run frames, and then compare a list of
 * names. Probes write their life steps to a shared list, which the tests take and empty between
 * stages, while other tests fill a list from what a collector finds to draw.
 */
#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/scene/pool.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global rather than part of the fixture, so that probes can write to it without knowing the test.
// It therefore outlives each test.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    // Leaves the list empty, so the next check sees only what happened since this one.
    return std::exchange(heard, {});
}

class Probe : public Component {
public:
    Action onUpdate;

protected:
    void Note(std::string_view what) { heard.push_back(fmt::format("{} {}", GetObject()->name, what)); }
    void Configure(const Attributes& attributes) override { attributes.Read("start-order", startOrder); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Call(onUpdate); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    int StartOrder() const override { return startOrder; }

    int startOrder = 0;
};

// Inherits the notes of Probe, so a test can tell from the list whether a duplicate ever went
// through its life steps.
class Manager : public Singleton<Manager, Probe> {};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        RegisterComponent<Probe>("probe");
        RegisterComponent<Manager>("manager");
        // Drops whatever an earlier test left in the global list.
        heard.clear();
    }
};

TEST_F(SceneTest, EverythingIsCreatedAtOnceAndStartsInItsStatedOrderWhenFirstShown) {
    Object* root =
        Build(R"(<probe id="a"><probe id="late" start-order="1"/><probe id="hidden" active="false"/></probe>)");
    // Children are created before their parent, and inactive objects are created too.
    EXPECT_THAT(TakeHeard(), ElementsAre("late create", "hidden create", "a create"));
    RunFrames();
    // The lower start order goes first: "a" has the default 0 and "late" has 1. The hidden one
    // waits until it is shown.
    EXPECT_THAT(TakeHeard(), ElementsAre("a start", "late start"));
    root->Find("hidden")->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden start"));
}

TEST_F(SceneTest, AnObjectMayDestroyItsParentFromItsOwnUpdate) {
    const Handle<Object> root = Build(R"(<node><probe id="a"/><probe id="b"/></node>)");
    const Handle<Probe> a = root->Find<Probe>("a");
    a->onUpdate = [&] {
        // Destruction takes effect after the update that asks for it, so the handle to the caller
        // still holds below. The second call checks that repeating the request does no harm.
        root->Destroy();
        root->Destroy();
        EXPECT_TRUE(a);
    };
    root->Find<Probe>("b")->onUpdate = [] { ADD_FAILURE() << "updated after its destruction"; };
    RunFrames();
    EXPECT_FALSE(root);
    // Gives the engine a chance to reuse what the destroyed probe occupied.
    Build("<probe/>");
    EXPECT_FALSE(a) << "a new object must not revive an old handle";
    EXPECT_THROW(a->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, ADuplicateSingletonGoesUncreatedAndLeavesTheInstanceAlone) {
    Object* first = Build(R"(<manager id="first"/>)");
    const Handle<Object> second = Build(R"(<manager id="second"><probe id="child"/></manager>)");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance->GetObject(), first);
    // Neither "second" nor its child appears, although children are normally created before their
    // parent: the duplicate is turned away before any create step below it runs.
    EXPECT_THAT(TakeHeard(), ElementsAre("first create", "first start"));
    first->Destroy();
    RunFrames();
    EXPECT_FALSE(Manager::Instance);
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesSurvivors) {
    Build(R"(<probe id="old"/>)");
    const Handle<Object> kept = Build("<node/>");
    kept->KeepAcrossScenes();
    RunFrames();
    TakeHeard();
    SceneTree::Load("Next", "../../tests/platform/engine/layouts/scene", [] { heard.push_back("done"); });
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    // The whole change takes one frame: the old scene goes first, then the new objects are created
    // and started, and the callback comes last.
    EXPECT_THAT(TakeHeard(), ElementsAre("old destroy", "a create", "b create", "a start", "b start", "done"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneTree::CurrentName(), "Next");
}

TEST_F(SceneTest, TheBackgroundRunsNoFramesAndQuittingReportsTheFocusLostOnce) {
    int updates = 0;
    Build(R"(<probe id="a"/>)")->Get<Probe>()->onUpdate = [&] { ++updates; };
    RunFrames();
    TakeHeard();
    Send(InputType::Background);
    RunFrames(10);
    // The one update dates from before the background, and the ten frames since have added none.
    EXPECT_EQ(updates, 1);
    Send(InputType::Foreground);
    Send(InputType::Quit);
    RunFrames();
    // Quitting adds a single "blur" and no "pause".
    EXPECT_THAT(TakeHeard(), ElementsAre("a blur", "a pause", "a resume", "a focus", "a blur"));
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(SceneTest, PositionsConvertBetweenTheWorldAndACanvas) {
    Object* root = Build(R"(<node><camera pos="3 4" view-size="11.04"/>
        <screen><node anchor="fill" inset="21 4"><node id="pin" anchor="top-left" pos="100 -100"/></node></screen></node>)");
    Object* pin = root->Find("pin");
    // The inset node has its top left corner at (21, 2208 - 4), and the pin's own offset of (100,
    // -100) leads to (121, 2104).
    EXPECT_EQ(pin->ScreenPosition(), Vec2(121, 2104));
    // The view size is half the visible height, so a unit is 2208 / (2 * 11.04) = 100 pixels. From
    // the screen centre (621, 1104) the pin is (-500, 1000) pixels away, that is (-5, 10) units,
    // and the camera stands at (3, 4).
    EXPECT_LT(glm::distance(pin->WorldPosition(), Vec2(-2, 14)), 0.001f);
    pin->SetWorldPosition({3, 4});
    // The camera's place is the screen centre, and (621, 1104) less the corner (21, 2204) gives
    // (600, -1100).
    EXPECT_LT(glm::distance(pin->Position(), Vec2(600, -1100)), 0.01f);
}

TEST_F(SceneTest, AnObjectOnTheScreenFollowsTheCamerasPlaceAndSizeAtOnce) {
    Object* root = Build(R"(<node><camera id="eye" pos="3 4" view-size="11.04"/><node id="pin"/></node>)");
    Object* pin = root->Find("pin");
    Object* eye = root->Find("eye");
    Camera* camera = eye->Get<Camera>();
    struct Case {
        Vec2 eyeAt;
        float size;
        Vec2 pinOnScreen;
    };
    // Each a change of the camera alone, read back before anything else changes.
    for (const auto& [eyeAt, size, pinOnScreen] : {Case{{3, 4}, 11.04f, {321, 704}},
                                                   {{3, 4}, 5.52f, {21, 304}},
                                                   {{0, 0}, 5.52f, {621, 1104}},
                                                   {{0, 0}, 11.04f, {621, 1104}}}) {
        eye->SetPosition(eyeAt);
        camera->size = size;
        EXPECT_LT(glm::distance(pin->ScreenPosition(), pinOnScreen), 0.01f) << size;
    }
}

TEST_F(SceneTest, VisualsAreDrawnByLayerThenOrderThenTree) {
    Build(R"(<node><screen><touch id="ui"/></screen><node order="5"><sprite id="b"/><sprite id="c"/></node>
        <sprite id="army" layer="Armies" order="-9"/><sprite id="a"/><sprite id="hidden" active="false"/></node>)");
    VisualCollector collector;
    for (const Placement& placement : collector.Collect()) heard.push_back(placement.visual->GetObject()->name);
    // "b" and "c" take the order 5 from their parent and so follow "a". The layer outweighs the
    // order, which puts "army" behind them despite its -9, and the screen comes last although it
    // is first in the tree.
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "army", "ui"));
}

TEST_F(SceneTest, WhatIsDrawnFollowsEveryChangeOfTheTree) {
    Object* root = Build(R"(<node><sprite id="a"/><sprite id="b" active="false"/><node id="box"/></node>)");
    Object* box = root->Find("box");
    const auto drawn = [] {
        std::string names;
        VisualCollector collector;
        for (const Placement& placement : collector.Collect()) names += placement.visual->GetObject()->name;
        return names;
    };
    // Each step works on the tree that the one before it left, so their sequence matters. No frame
    // runs in between: even a destroyed object must vanish from the list at once.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "a"},
        {[&] { root->Find("b")->SetActive(true); }, "ab"},
        {[&] { root->Find("b")->SetAsFirstSibling(); }, "ba"},
        {[&] { root->Find("a")->SetParent(box); }, "ba"},
        {[&] { box->SetActive(false); }, "b"},
        {[&] { root->Find("a")->SetParent(root); }, "ba"},
        {[&] { root->Find("b")->Destroy(); }, "a"},
        {[&] { root->AddChild("c")->Add<Sprite>(); }, "ac"},
        {[&] { root->Find("c")->SetSiblingIndex(0); }, "ca"},
    };
    for (const auto& [step, expected] : steps) {
        step();
        EXPECT_EQ(drawn(), expected);
    }
}

TEST_F(SceneTest, ATemplateTakesParametersOverridesAndContent) {
    Object* card = Build(R"(<include layout="../../tests/platform/engine/layouts/card" id="mine" pips="2" width="50">
        <node id="mineToo"/></include>)");
    EXPECT_EQ(card->name, "mine");
    // Only the width is overridden, so the height is still the template's own.
    EXPECT_EQ(card->Size(), Vec2(50, 20));
    // Content nested in the include ends up inside the template's body.
    EXPECT_EQ(card->Find("body")->Child(0)->name, "mineToo");
    EXPECT_TRUE(card->TryFind("pip1"));
    EXPECT_FALSE(card->TryFind("pip2"));
    EXPECT_FALSE(card->TryFind("badge"));
}

TEST_F(SceneTest, ABrokenLayoutSaysWhereAndWhatAndLeavesNothingBehind) {
    // Pairs of a layout and a part of the message it must cause. The number after "(text):" is the
    // line in the layout, which is why some of them contain line breaks.
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<node></node>", "(text):2"},
        {"<node>\n\n<sprite picture='ui/nothing'/></node>", "(text):3: there is no picture \"ui/nothing\""},
        {"<node style='nothing'/>", "no style \"nothing\""},
        {"<node component='Nothing'/>", "no component \"Nothing\""},
        {"<nothing/>", "widgets/nothing.xml"},
        {"<node colour='red'/>", "no attribute \"colour\""},
        {"<node pos='1 x'/>", "pos=\"1 x\" is not valid"},
        {"<node id='$nothing'/>", "no parameter \"nothing\""},
        {"<include layout='../../tests/platform/engine/layouts/endless'/>", "includes itself"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<LayoutError>(HasSubstr(message)));
    }
    // Lets pending destructions finish before the children are counted.
    RunFrames();
    EXPECT_EQ(SceneTree::Scene()->ChildCount(), 0);
    EXPECT_THAT([&] { Build("<node/>")->Find<Camera>("eye"); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("(text): no Camera with the id \"eye\"")));
}

TEST_F(SceneTest, APoolReusesWhatCameBackAndSkipsWhatDiedMeanwhile) {
    Pool<Probe> pool("../../tests/platform/engine/layouts/card");
    Probe* first = pool.Take(nullptr);
    pool.Release(first);
    // Released twice on purpose: it may be handed out only once, so the second take below must
    // give another object.
    pool.Release(first);
    EXPECT_EQ(pool.Take(nullptr), first);
    EXPECT_NE(pool.Take(nullptr), first);
    pool.Release(first);
    first->GetObject()->Destroy();
    RunFrames();
    // The pool still remembers the destroyed probe and has to pass over it.
    EXPECT_TRUE(pool.Take(nullptr)->IsActive());
}

TEST(EventTest, HandlersMayChangeTheEventWhileItIsRaised) {
    // A short list of handlers is copied apart from a long one.
    for (const int quiet : {0, 12}) {
        Event<int> event;
        Tracked owner;
        for (int i = 0; i < quiet; ++i) event.Subscribe(&owner, [] {});
        auto shortLived = std::make_unique<Tracked>();
        std::string log;
        Subscription once;
        once = event.Subscribe(&owner, [&](int value) {
            // Ending the subscription must not destroy this handler while it runs, since the lines
            // below still use its captures.
            once.End();
            // The owner of a later handler dies during the raise, so " dead" must not be logged
            // even in this round.
            shortLived.reset();
            // A handler added during a raise is first called by the next one, hence "added" only
            // after "last2".
            event.Subscribe(&owner, [&] { log += " added"; });
            log += fmt::format("once{}", value);
        });
        event.Subscribe(shortLived.get(), [&] { log += " dead"; });
        event.Subscribe(&owner, [&](int value) { log += fmt::format(" last{}", value); });
        event.Raise(1);
        event.Raise(2);
        EXPECT_EQ(log, "once1 last1 last2 added") << quiet;
    }
}

}  // namespace
}  // namespace gw
