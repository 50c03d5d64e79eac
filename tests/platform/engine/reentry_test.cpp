/*
 * Changes the engine's state from inside its own callbacks: life steps of components, scene loads,
 * events, tweens and widget handlers. The scene tests put their code into the static hooks of a
 * component that layouts create by name, while the others pass lambdas directly. What they have in
 * common is that a running callback may remove or restart the very thing that called it, and the
 * results show which effects come at once and which wait for a later frame.
 */
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/time/tween.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

/// Runs callbacks from every step of its life.
class Hooked : public Component {
public:
    // Shared by all instances, so a hook set by a test also runs for objects that a layout or
    // another hook creates.
    static inline std::function<void(Hooked&)> onCreate, onStart, onUpdate, onDestroy;

protected:
    void OnCreate() override { Run(onCreate); }
    void OnStart() override { Run(onStart); }
    void OnUpdate() override { Run(onUpdate); }
    void OnDestroy() override { Run(onDestroy); }

private:
    void Run(const std::function<void(Hooked&)>& hook) {
        // Calling an empty std::function would throw, and a test usually sets only one of the
        // hooks.
        if (hook) hook(*this);
    }
};

class Reentry : public EngineTest {
protected:
    static constexpr auto hooked = "../../tests/platform/engine/layouts/hooked";

    Reentry() {
        RegisterComponent<Hooked>("hooked");
        Hooked::onCreate = Hooked::onStart = Hooked::onUpdate = Hooked::onDestroy = {};
    }
    // Hooks may hold references to a test's locals, which are gone by now. They are cleared before
    // the base class is torn down, so that no object destroyed there can run one.
    ~Reentry() override { Hooked::onCreate = Hooked::onStart = Hooked::onUpdate = Hooked::onDestroy = {}; }
};

TEST_F(Reentry, AnObjectMayDestroyItselfOrItsParentFromAnyStep) {
    // In the first round the parent is destroyed while it is still being built. With two hooked
    // children, the second may ask for a destruction that is already under way.
    for (auto* hook : {&Hooked::onCreate, &Hooked::onStart, &Hooked::onUpdate}) {
        *hook = [](Hooked& self) { self.GetObject()->Parent()->Destroy(); };
        const Handle<Object> root = Build(R"(<node><hooked/><hooked/></node>)");
        RunFrames(3);
        EXPECT_FALSE(root);
        *hook = {};
    }
}

TEST_F(Reentry, OnlyALoadEndsTheScene) {
    // None of these three calls may take effect: the objects built and loaded afterwards need the
    // scene, the survivors and the root in place.
    Build("<node/>")->Parent()->Destroy();
    SceneTree::Survivors()->Destroy();
    SceneTree::Root()->Destroy();
    RunFrames();
    Object* after = Build("<node/>");
    after->KeepAcrossScenes();
    SceneTree::Load("next", hooked);
    RunFrames();
    EXPECT_TRUE(after->IsWithin(SceneTree::Survivors()));
    EXPECT_TRUE(SceneTree::Scene()->TryFind("a"));
}

TEST_F(Reentry, ADestroyStepMayMakeAndDestroyObjectsAndAskForALoad) {
    SceneTree::Load("first", hooked);
    RunFrames();
    int made = 0;
    Hooked::onDestroy = [&](Hooked& self) {
        if (self.GetObject()->Parent() != SceneTree::Scene()) self.GetObject()->Parent()->Destroy();
        Object* other = SceneTree::Scene()->AddChild("other");
        other->Add<Hooked>();
        // Destroying an object runs this hook again, which makes another, so the chain has to be
        // bounded: only the first two are destroyed.
        if (++made < 3) other->Destroy();
        // Asked for while "second" is loading, so it must neither replace that load nor get lost,
        // but come one frame later.
        SceneTree::Load("third", hooked);
    };
    SceneTree::Load("second", hooked);
    RunFrames();
    EXPECT_EQ(SceneTree::CurrentName(), "second");
    Hooked::onDestroy = {};
    RunFrames();
    EXPECT_EQ(SceneTree::CurrentName(), "third");
    EXPECT_TRUE(SceneTree::Scene()->TryFind("a"));
    EXPECT_FALSE(SceneTree::Scene()->TryFind("other"));
    EXPECT_GE(made, 3);
}

TEST_F(Reentry, ALoadAskedForWhileOneRunsComesOnTheNextFrame) {
    std::vector<std::string> seen;
    Hooked::onStart = [&](Hooked& self) {
        seen.push_back(fmt::format("{} {}", self.GetObject()->name, SceneTree::CurrentName()));
        // Both "a" and "b" ask for the load, yet it runs once, and only after the remaining start
        // step and the callback of the first load.
        if (SceneTree::CurrentName() == "first") SceneTree::Load("second", hooked);
    };
    SceneTree::Load("first", hooked, [&] { seen.push_back("first done"); });
    RunFrames(3);
    EXPECT_THAT(seen, testing::ElementsAre("a first", "b first", "first done", "a second", "b second"));
}

TEST_F(Reentry, AnEventMayBeRaisedAgainFromItsOwnHandler) {
    Event<int> event;
    Tracked owner;
    std::string log;
    // Declared ahead of the subscription because the handler refers to it.
    Subscription first;
    first = event.Subscribe(&owner, [&](int depth) {
        log += fmt::format("a{} ", depth);
        if (depth == 0) event.Raise(1);
        if (depth == 1) first.End();
    });
    event.Subscribe(&owner, [&](int depth) { log += fmt::format("b{} ", depth); });
    // The nested raise runs to its end inside "a0". The first handler ends itself there, but "b1"
    // and then the outer "b0" still follow, and only the raise of 2 goes without it.
    event.Raise(0);
    event.Raise(2);
    EXPECT_EQ(log, "a0 a1 b1 b0 b2 ");
}

TEST_F(Reentry, TweensMayStartKillAndDestroyFromTheirCallbacks) {
    Component* host = Build("<node/>")->Add<Component>();
    std::string log;
    Tween::Delay(host, 0, Clock::Real, [&] {
        // A delay of 0 started from a callback waits for the next frame, so a callback that keeps
        // starting new ones cannot hold up a frame.
        Tween::Delay(host, 0, Clock::Real, [&] { log += "second "; });
        log += "first ";
    });
    RunFrames();
    EXPECT_EQ(log, "first ");
    RunFrames();
    EXPECT_EQ(log, "first second ");

    int applied = 0;
    Tween::Start(host, 1, Clock::Real, [&](float) {
        if (++applied == 2) Tween::KillAll(host);
    }).OnComplete([&] { log += "killed "; });
    Tween::Delay(host, 1, Clock::Real, [&] { log += "its sibling "; });
    // 90 frames are well past the 60 that one second takes, so a completion that was not cancelled
    // would show in the log.
    RunFrames(90);
    Tween::Start(host, 1, Clock::Real, [&](float) {
        ++applied;
        host->GetObject()->Destroy();
    }).OnComplete([&] { log += "destroyed "; });
    RunFrames(90);
    // Two steps up to the kill and one up to the destruction of the host.
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(log, "first second ");
}

TEST_F(Reentry, WidgetsMayBeChangedOrDestroyedFromTheirOwnHandlers) {
    Object* root = Build(R"(<screen><slider id="s"/><toggle id="t"/><button id="b" size="200"/></screen>)");
    auto* slider = root->Find<Slider>("s");
    std::vector<float> slid;
    slider->OnValueChanged.Subscribe(slider, [&](float value) {
        slid.push_back(value);
        // The nested call reports 0.5, which is not above 0.5, so the recursion ends there. The
        // outer call must not write its 1 back afterwards.
        if (value > 0.5f) slider->SetValue(0.5f);
    });
    slider->SetValue(1);
    EXPECT_THAT(slid, testing::ElementsAre(1, 0.5f));
    EXPECT_EQ(slider->Value(), 0.5f);

    auto* toggle = root->Find<Toggle>("t");
    std::vector<bool> flipped;
    toggle->OnValueChanged.Subscribe(toggle, [&](bool on) {
        flipped.push_back(on);
        if (on) toggle->SetOn(false);
    });
    toggle->SetOn(true);
    EXPECT_THAT(flipped, testing::ElementsAre(true, false));
    EXPECT_FALSE(toggle->IsOn());

    auto* button = root->Find<Button>("b");
    int clicks = 0;
    button->OnClick.Subscribe(button, [&] {
        ++clicks;
        button->GetObject()->Destroy();
    });
    Tap(screenSize / 2.0f);
    // The second tap falls where the button was and must not reach it.
    Tap(screenSize / 2.0f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gw
