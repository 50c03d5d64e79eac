/*
 * Checks that the engine, which passes over what is off the screen and draws kept branches again
 * as they were, ends up with the same draw list as a collector that starts from nothing. After a
 * step, both lists are copied into plain tuples and compared in full. Tables of small changes
 * cover what comes into view, what changes in view and what changes while unseen, and a last long
 * scene mixes them. The table tests first run a few frames unchanged, so that there is something
 * kept or passed over to go wrong, and reset the shared scene after a case where later ones need
 * it.
 */
#include <cmath>

#include <fmt/format.h>

#include "platform/device/fonts.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

using Vertices = std::vector<std::tuple<float, float, float, float, std::array<std::uint8_t, 4>>>;
using Batches =
    std::vector<std::tuple<device::TextureId, device::Blend, std::optional<Rect>, std::vector<std::uint32_t>>>;

/// A draw list as it can be compared.
std::pair<Vertices, Batches> Contents(const device::DrawList& list) {
    Vertices vertices;
    for (const auto& vertex : list.Vertices()) {
        vertices.emplace_back(vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.color);
    }
    Batches batches;
    // The order of the batches and of the quads in them is compared too, so a list that holds the
    // right quads in another drawing order fails.
    for (const auto& batch : list.Batches()) batches.emplace_back(batch.texture, batch.blend, batch.clip, batch.quads);
    return {vertices, batches};
}

class Culling : public EngineTest {
protected:
    /// What the engine's list would hold if every visual of the tree were drawn afresh, as a hit test collects them.
    std::pair<Vertices, Batches> Uncut() {
        device::DrawList list;
        // A new collector has kept nothing from earlier frames, so nothing that the engine
        // remembers can leak into the list it is compared with.
        VisualCollector everything;
        everything.Collect();
        everything.Draw(list, device.GetFonts().Generation());
        return Contents(list);
    }

    /// Steps, and checks that the engine's list is the uncut one. Returns how many quads it holds.
    std::size_t StepAndCompare(std::string_view what) {
        RunFrames();
        const auto drawn = Contents(engine.Draw());
        EXPECT_EQ(drawn, Uncut()) << what;
        // The count covers world and canvas together, at four vertices a quad.
        return drawn.first.size() / 4;
    }

    Object* eye = Build(R"(<camera view-size="4"/>)");
    /// Far to the right of the view, which is 4.5 units wide.
    Object* street = Build(R"(<node pos="30 0">
                                <sprite id="walker" picture="ui/circle"/>
                                <node id="house" pos="0 2"><sprite picture="ui/badge"/><sprite picture="ui/circle"/></node>
                                <sprite id="hidden" picture="ui/badge" active="false"/>
                                <particles id="sparks" picture="ui/circle" burst="8" life="5" speed="0.5"/>
                              </node>)");
    // The clip reaches 150 up and down from its centre, so a row at -1000 and a label at 900 both
    // start outside it.
    Object* canvas = Build(R"(<screen><node id="list" size="400 300" clip="true">
                                <image id="row" color="#d04020" pos="0 -1000" size="300 80"/>
                                <text id="label" text="Gold" font-size="60" pos="0 900"/></node></screen>)");
};

TEST_F(Culling, WhatComesOnScreenIsDrawnInThatFrame) {
    Object* walker = street->Find("walker");
    Object* hidden = street->Find("hidden");
    Object* house = street->Find("house");
    const auto sparks = street->Find<ParticleSystem>("sparks");
    using Arrival = std::tuple<std::string, std::function<void()>, std::function<void()>>;
    // Makes a case in which the object is already in view but has no area. The least scale of 0.05
    // lifts only the flat axis: 1, 0 becomes 1, 0.05. The inner functions copy what they hold,
    // since they run after this one has returned.
    const auto grown = [](std::string_view what, Object* object, Vec2 flat, const std::function<void()>& place) {
        return Arrival{fmt::format("{} grown from a flat scale", what),
                       [=] {
                           place();
                           object->SetScale(flat);
                       },
                       [=] { object->SetScale(glm::max(flat, Vec2{0.05f})); }};
    };
    const Arrival arrivals[] = {
        {"its own move", [] {},
         [&] {
             // Positions are local to the street, which stands at 30, so -30 puts the walker at
             // the middle of the view.
             walker->SetPosition({-30, 0});
         }},
        {"its parent's move", [] {},
         [&] {
             street->SetPosition({0.5f, 0});
         }},
        {"a child shown after a move while hidden", [] {},
         [&] {
             // Moved while inactive, so its place must be worked out anew when it is shown.
             hidden->SetPosition({-30, 1});
             hidden->SetActive(true);
         }},
        {"a branch shown after a move below it while hidden", [&] { house->SetActive(false); },
         [&] {
             // The house is at 0, 2 in the street, so its child at -30, -2 lands at the middle of
             // the view.
             house->Child(0)->SetPosition({-30, -2});
             house->SetActive(true);
         }},
        {"the camera's move", [] {},
         [&] {
             eye->SetPosition({30, 0});
         }},
        {"the camera's zoom", [] {}, [&] { eye->Get<Camera>()->size = 80; }},
        {"a turn of the parent",
         [&] {
             // Turned by 90 degrees, 0, 30 becomes -30, 0 in the street, which is the middle of
             // the view. Before the turn the walker is far above it.
             walker->SetPosition({0, 30});
         },
         [&] { street->SetRotation(90); }},
        {"sparks that fly in", [&] { sparks->Play(); },
         [&] {
             // The particles are already alive out of view, and their system is then moved to half
             // a unit from the middle.
             sparks->GetObject()->SetPosition({-29.5f, 0});
         }},
        {"a row scrolled into its clip", [] {}, [&] { canvas->Find("row")->SetPositionY(0); }},
        {"a text scrolled into its clip", [] {}, [&] { canvas->Find("label")->SetPositionY(20); }},
        // Flat, they draw nothing at all; the first step of a tween that grows them is drawn.
        grown("a sprite", walker, {1, 0},
              [&] {
                  walker->SetPosition({-30, 0});
              }),
        grown("a branch", house, {0, 0},
              [&] {
                  house->SetPosition({-30, 0});
              }),
        grown("sparks", sparks->GetObject(), {0, 1},
              [&] {
                  // Played before the object is flattened, so that live particles wait there to be
                  // drawn.
                  sparks->Play();
                  sparks->GetObject()->SetPosition({-29.5f, 0});
              }),
        grown("an image", canvas->Find("row"), {0, 1}, [&] { canvas->Find("row")->SetPositionY(0); }),
        grown("a text", canvas->Find("label"), {1, 0}, [&] { canvas->Find("label")->SetPositionY(20); }),
    };
    for (const auto& [what, prepare, arrive] : arrivals) {
        prepare();
        // Several frames first, so that what is off the screen has been found there and can be passed over.
        std::size_t before = 0;
        for (int i = 0; i < 3; ++i) before = StepAndCompare(what);
        arrive();
        // More quads than before proves that something did arrive; equal lists alone would also
        // pass if the case moved nothing into view.
        EXPECT_GT(StepAndCompare(what), before) << what;

        // Puts back whatever a case may have touched, so that each starts with the same empty
        // view. A new case that changes something else must be undone here too.
        street->SetPosition({30, 0});
        street->SetRotation(0);
        walker->SetPosition({0, 0});
        hidden->SetPosition({0, 0});
        hidden->SetActive(false);
        house->SetPosition({0, 2});
        house->Child(0)->SetPosition({0, 0});
        sparks->Clear();
        sparks->GetObject()->SetPosition({0, 0});
        eye->SetPosition({0, 0});
        eye->Get<Camera>()->size = 4;
        canvas->Find("row")->SetPositionY(-1000);
        canvas->Find("label")->SetPositionY(900);
        for (Object* object : {walker, house, sparks->GetObject(), canvas->Find("row"), canvas->Find("label")}) {
            object->SetScale({1, 1});
        }
    }
}

TEST_F(Culling, WhatChangesOnScreenIsDrawnChangedInThatFrame) {
    Object* yard = Build(R"(<node><sprite id="tree" picture="ui/circle"/>
                                <node id="shed" pos="0.5 0"><sprite picture="ui/badge"/></node></node>)");
    // Part of the gold text lies over a picture drawn after the title, whose glyphs share its page.
    Object* panel = Build(R"(<screen><node id="panel" size="600 400">
                                 <text text="Mine" font-size="60" pos="0 -200"/>
                                 <image id="bar" color="#d04020" size="300 80"/>
                                 <image color="#203040" pos="150 100" size="150 80"/>
                                 <text id="gold" text="Gold 12" font-size="60" pos="0 100"/>
                                 <button id="buy" picture="ui/badge" size="120 120" pos="0 -120"/></node></screen>)");
    Object* tree = yard->Find("tree");
    Object* shed = yard->Find("shed");
    Object* box = panel->Find("panel");
    auto* gold = panel->Find<Text>("gold");
    Object* added = nullptr;
    // Each change alters something visible after several still frames, so a kept drawing that is
    // not thrown away shows up as a difference.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a colour",
         [&] {
             tree->Get<Sprite>()->SetColor({1, 0.5f, 0.5f});
         }},
        {"a picture", [&] { tree->Get<Sprite>()->SetPicture("ui/badge"); }},
        {"a flip", [&] { tree->Get<Sprite>()->SetFlipX(true); }},
        {"its own move",
         [&] {
             tree->SetPosition({0.2f, 0});
         }},
        {"its parent's move",
         [&] {
             yard->SetPosition({0.1f, 0.1f});
         }},
        {"its parent's fade", [&] { yard->SetOpacity(0.5f); }},
        {"a visual switched off", [&] { tree->Get<Sprite>()->SetEnabled(false); }},
        {"a hidden child", [&] { shed->SetActive(false); }},
        {"a child drawn in front", [&] { tree->SetOrder(5); }},
        {"a child moved to another layer", [&] { tree->SetLayer(Layer::UI); }},
        {"children that swap places", [&] { shed->SetAsFirstSibling(); }},
        {"a sprite that appears", [&] { added = Build(R"(<sprite picture="ui/badge" pos="0.3 0.2"/>)"); }},
        {"a text", [&] { gold->SetText("Gold 13"); }},
        {"a text's colour",
         [&] {
             gold->SetColor({0.2f, 0.8f, 0.2f});
         }},
        {"a typewriter's next letter", [&] { gold->SetVisibleCharacters(3); }},
        {"a bar that fills", [&] { panel->Find<Image>("bar")->SetFillAmount(0.5f); }},
        {"a button disabled", [&] { panel->Find<Button>("buy")->SetInteractable(false); }},
        {"a clip that comes", [&] { box->SetClips(true); }},
        {"a clip that narrows",
         [&] {
             box->SetClips(true);
             // Half of 100 is 50, so the children placed at 100, -120 and -200 lose much or all of
             // what they drew.
             box->SetSizeDelta({600, 100});
         }},
        {"a colour changed while hidden, then shown",
         [&] {
             shed->SetActive(false);
             // The colour changes while the branch is inactive, so showing it again must not bring
             // back what was drawn before.
             shed->Child(0)->Get<Sprite>()->SetColor({0.3f, 0.3f, 1});
             shed->SetActive(true);
         }},
        {"a branch changed below while hidden, then shown",
         [&] {
             yard->SetActive(false);
             // The change lies two levels below the node that is hidden and shown, so it must be
             // noticed from there.
             shed->Child(0)->Get<Sprite>()->SetPicture("ui/circle");
             gold->SetText("Gold 14");
             yard->SetActive(true);
         }},
        {"the camera's move",
         [&] {
             eye->SetPosition({0.1f, 0});
         }},
        {"glyph pages started afresh, which the texts that stay are drawn on again",
         [&] {
             device::Fonts& fonts = device.GetFonts();
             const int generation = fonts.Generation();
             // Asks for ever more large glyphs until the pages start afresh. Texts drawn before
             // then point at places on the old pages and must be drawn again, though nothing about
             // them has changed. The upper bound ends the loop after at most 527 characters.
             for (char32_t c = 'A'; c < 0x250 && fonts.Generation() == generation; ++c) fonts.Glyph(c, 600);
         }},
    };
    for (const auto& [what, change] : changes) {
        // Several frames first, so that what stays has been drawn before and is drawn again as it was.
        for (int i = 0; i < 3; ++i) StepAndCompare(what);
        const auto before = Contents(engine.Draw());
        change();
        StepAndCompare(what);
        // Guards against a case that shows nothing, for which the comparison with the uncut list
        // would prove little.
        EXPECT_NE(Contents(engine.Draw()), before) << what;

        yard->SetPosition({0, 0});
        yard->SetOpacity(1);
        yard->SetActive(true);
        tree->SetPosition({0, 0});
        // No value takes back the order and the layer set on the node itself, which is not the
        // same as setting a number.
        tree->SetOrder(std::nullopt);
        tree->SetLayer(std::nullopt);
        // Undoes the swap of siblings: the tree is drawn first again and the shed after it.
        shed->SetAsLastSibling();
        // Only one case builds an extra sprite. The pointer is emptied as it is destroyed, so
        // later rounds do not destroy it again.
        if (added) std::exchange(added, nullptr)->Destroy();
        tree->Get<Sprite>()->SetEnabled(true);
        tree->Get<Sprite>()->SetColor({1, 1, 1});
        tree->Get<Sprite>()->SetPicture("ui/circle");
        tree->Get<Sprite>()->SetFlipX(false);
        shed->SetActive(true);
        shed->Child(0)->Get<Sprite>()->SetColor({1, 1, 1});
        shed->Child(0)->Get<Sprite>()->SetPicture("ui/badge");
        gold->SetText("Gold 12");
        gold->SetColor({1, 1, 1});
        gold->SetVisibleCharacters(Text::allCharacters);
        panel->Find<Image>("bar")->SetFillAmount(1);
        panel->Find<Button>("buy")->SetInteractable(true);
        box->SetClips(false);
        box->SetSizeDelta({600, 400});
        eye->SetPosition({0, 0});
    }
}

// Five ways of being out of sight are tried: out of the view, transparent, inactive, without area
// and outside a clip. In each the bar must take its new amount without marking the tree as
// changed.
TEST_F(Culling, ABarThatFillsWhileNothingShowsItCountsNoChangeAndIsDrawnAsItStandsWhenItShowsAgain) {
    auto* sign = Build(R"(<image color="#20a040" size="1 0.5"/>)")->Get<Image>();
    auto* row = canvas->Find<Image>("row");
    struct Case {
        std::string_view what;
        Image* bar;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"the camera turned away and back", sign,
         [&] {
             eye->SetPosition({30, 0});
         },
         [&] {
             eye->SetPosition({0, 0});
         }},
        {"faded out and in", sign, [&] { sign->GetObject()->SetOpacity(0); },
         [&] { sign->GetObject()->SetOpacity(1); }},
        {"hidden and shown", sign, [&] { sign->GetObject()->SetActive(false); },
         [&] { sign->GetObject()->SetActive(true); }},
        {"flattened and grown again", sign,
         [&] {
             sign->GetObject()->SetScale({1, 0});
         },
         [&] {
             sign->GetObject()->SetScale({1, 1});
         }},
        {"scrolled out of its clip and back", row, [&] { row->GetObject()->SetPositionY(-1000); },
         [&] { row->GetObject()->SetPositionY(0); }},
    };
    // The row starts outside its clip and must be seen first, so that hiding it is a real change.
    row->GetObject()->SetPositionY(0);
    for (const auto& [what, bar, hide, show] : cases) {
        for (int i = 0; i < 3; ++i) StepAndCompare(what);
        hide();
        // Frames run after hiding, so that the bar has been found unseen before its amount is set.
        for (int i = 0; i < 2; ++i) StepAndCompare(what);
        // Read after hiding, which may itself raise the revision; only the new amount is under
        // test.
        const std::uint64_t before = Object::Revision();
        // Taken from the present amount, so the cases that share the sign each ask for a new one.
        bar->SetFillAmount(bar->FillAmount() - 0.3f);
        EXPECT_EQ(Object::Revision(), before) << what;
        StepAndCompare(what);
        show();
        // Here the new amount must appear, although setting it left no trace in the revision.
        StepAndCompare(what);
    }
}

/// A square whose shade its object does not see change, as a price's button greys with the wallet: it is drawn
/// afresh in every collection, even in a branch that stays as it was.
class Lamp : public Visual {
public:
    // Written directly, with no setter that could tell the object of a change.
    Color shade{1, 1, 1};

    void Draw(device::DrawList& list, const Placement& placement) override {
        placement.AddQuad(list, placement.rect, device::whiteTexture, {}, shade);
    }
    // The square fills its rect exactly, so the rect is also the bounds by which it can be passed
    // over.
    std::optional<Rect> DrawnBounds(const Rect& rect) const override { return rect; }
};

TEST_F(Culling, WhatDoesNotDrawFromItsObjectIsDrawnAfreshInABranchThatStaysAsItWas) {
    Object* post = Build(R"(<screen><node id="post" size="200 200" pos="0 300"/></screen>)")->Find("post");
    auto* lamp = post->Add<Lamp>();
    Object* walker = street->Find("walker");
    for (int frame = 0; frame < 6; ++frame) {
        // Something else moves, so that each frame is collected while the lamp's branch is listed as before.
        walker->SetPositionX(-30 + 0.1f * static_cast<float>(frame));
        // The first four frames let the lamp's branch settle; a shade kept from them would differ
        // from the uncut list from here on.
        if (frame == 4) lamp->shade = {1, 0.5f, 0.2f};
        // One quad for the lamp and one for the walker; the rest of the scene is out of view.
        EXPECT_EQ(StepAndCompare("a lamp"), 2) << frame;
    }
}

TEST_F(Culling, AMovingSceneDrawsWhatEverythingDrawn) {
    std::vector<Object*> walkers;
    for (int i = 0; i < 12; ++i) {
        walkers.push_back(Build(R"(<node><sprite picture="ui/circle" scale="0.5"/>
                                         <node pos="0 0.6"><sprite picture="ui/badge" scale="0.3"/></node>
                                         <text text="Miner of the deep" font-size="0.3" size="0.2 0.2" pos="0 -0.5"/></node>)"));
    }
    // Looked at again in every frame, as what is below it moves, but drawn afresh only once in a while, so that what it
    // drew is kept while most of what is kept is thrown away and the rest packed anew.
    Object* pump = Build(R"(<sprite picture="ui/badge" pos="-1 1" order="10">
                              <sprite id="handle" picture="ui/circle" scale="0.3"/>
                              <text id="gauge" text="0" font-size="0.2" size="2 0.4" pos="0 -0.6"/></sprite>)");
    auto* sparks = street->Find<ParticleSystem>("sparks");
    sparks->rate = 4;
    sparks->Play();
    for (int frame = 0; frame < 300; ++frame) {
        // Round paths that cross the edges of the view, at speeds of their own.
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // The speeds run from 0.01 to 0.043 radians a frame and the radii from 1.5 to 7. The
            // view reaches only about 2 from its centre, so the first walker stays in it while the
            // outer ones come and go.
            const float angle = static_cast<float>(frame) * (0.01f + 0.003f * static_cast<float>(i));
            walkers[i]->SetPosition(Vec2{std::cos(angle), std::sin(angle)} * (1.5f + 0.5f * static_cast<float>(i)));
            // A lower walker is drawn in front. The cast drops the fraction, so the order changes
            // only now and then while the position changes steadily.
            walkers[i]->SetOrder(static_cast<int>(-walkers[i]->Position().y));
        }
        // Slides the street from 30 to 0.1, so it comes into view towards the end.
        street->SetPositionX(30 - 0.1f * static_cast<float>(frame));
        pump->Find("handle")->SetPositionY(0.01f * static_cast<float>(frame % 30));
        // A new text in each frame, from 1000 up to 12063, so the number of glyphs grows by one on
        // the way.
        pump->Find<Text>("gauge")->SetText(fmt::format("{} of 99999 tonnes pumped", 1000 + 37 * frame));
        // Green falls by a tenth each time, from 1 to 0.6, which makes the pump itself draw afresh
        // at long intervals.
        if (frame % 60 == 0) pump->Get<Sprite>()->SetColor({1, 1 - static_cast<float>(frame) / 600, 1});
        // The camera jumps between 0.5 and 1.5, at frames 25, 75, 125 and so on.
        if (frame % 50 == 25) eye->SetPosition({static_cast<float>(frame % 100) / 50, 0});
        // Hides walkers 0, 2, 4 and 6 at frames 0, 80, 160 and 240. The index reaches 7 at most,
        // within the twelve.
        if (frame % 40 == 0) walkers[static_cast<std::size_t>(frame / 40)]->SetActive(frame % 80 != 0);
        // Carries the row from below its clip to above it. With the clip's half height of 150 and
        // its own of 40 it shows between -190 and 190, from about frame 116 to 169.
        canvas->Find("row")->SetPositionY(-1000 + 7.0f * static_cast<float>(frame));
        // Compared in each of the 300 frames, since an outdated drawing might be wrong for only
        // one of them.
        StepAndCompare("a moving scene");
    }
}

}  // namespace
}  // namespace gw
