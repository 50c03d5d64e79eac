/*
 * Tests how rows, columns and grids place and size their children. Each test builds a small tree
 * from XML, lets frames run or calls ArrangeNow, and compares the sizes and places with sums
 * worked out by hand. Later tests change a tree that has already been arranged, to see that the
 * change reaches each group it affects. The last one needs no expected numbers: it arranges the
 * branch a second time and checks that nothing moves.
 */
#include <functional>

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

using Groups = EngineTest;
using testing::ElementsAre;

/// Left, top, width and height, from the parent's top left corner.
std::array<float, 4> BoxOf(Object* object) {
    const Rect parent = object->Parent()->LocalRect();
    const Rect own = object->LocalRect();
    const Vec2 place = object->LocalPosition();
    // Positions grow upwards here while the box counts down from the top, so the vertical part is
    // taken from the parent's upper edge.
    return {place.x + own.min.x - parent.min.x, parent.max.y - place.y - own.max.y, own.Size().x, own.Size().y};
}

TEST_F(Groups, ARowSharesItsSpareWidthAndSkipsHiddenAndFloatingChildren) {
    Object* row = Build(R"(<row width="500" gap="10" padding="20">
                             <node size="100 80" scale="3"/><node size="999" active="false"/>
                             <node id="float" size="999" floats="true" pos="7 7"/>
                             <node id="one" grow="1"/><node id="three" grow="3" height="20" anchor="bottom"/></row>)");
    RunFrames(2);
    // The tallest child that takes part is 80 high, and the padding adds 20 above and below. The
    // scale of 3 doesn't count.
    EXPECT_EQ(row->Size(), Vec2(500, 120));
    // Of 500, padding takes 40, the fixed child 100 and two gaps 20, which leaves 340 to share 1
    // to 3: 85 and 255. The first share starts at 20 + 100 + 10.
    EXPECT_THAT(BoxOf(row->Find("one")), ElementsAre(130, 20, 85, 80));
    // It starts at 130 + 85 + 10, and its 20 of height sit at the bottom of the 80 inside the
    // padding: 20 + 80 - 20.
    EXPECT_THAT(BoxOf(row->Find("three")), ElementsAre(225, 80, 255, 20));
    EXPECT_EQ(row->Find("float")->Position(), Vec2(7, 7));
    EXPECT_EQ(row->Child(0)->Scale(), Vec2(3, 3));
}

TEST_F(Groups, NestedGroupsFitWrappedTextInOnePassWhileHidden) {
    Object* window = Build(R"(<column width="440" padding="20" active="false">
                                <row><node size="100 10"/><column grow="1"><text id="text" font-size="50"/></column></row>
                                <image id="icon" picture="ui/icon/gold"/></column>)");
    const float line = Text::Measure("x", 50).y;
    // The shorter text comes second, so the window has to shrink again as well as grow.
    for (const auto& [words, lines] : {std::pair{"one two three four five", 2.0f}, {"one", 1.0f}}) {
        window->Find<Text>("text")->SetText(words);
        // Arranging from the text alone must also settle the groups around it, up to the hidden
        // window, with no frame run in between.
        ArrangeNow(window->Find("text"));
        // 440 less 40 of padding, less the 100 of the node beside it.
        EXPECT_EQ(window->Find("text")->Size().x, 300);
        // Padding of 40, the wrapped lines, then the icon's 128. The row is as high as its text,
        // which is taller than the node of 10.
        EXPECT_NEAR(window->Size().y, 40 + lines * line + 128, 0.01f);
    }
    EXPECT_EQ(window->Find("icon")->Size(), Vec2(128, 128));
}

TEST_F(Groups, ASizeSetFromCodeIsKept) {
    Object* column = Build(R"(<column><node size="50"/></column>)");
    column->SetSizeDelta({300, column->SizeDelta().y});
    // Only the height is changed; the column must follow it to 70 while keeping the width of 300
    // it was given.
    column->Child(0)->SetSizeDelta({column->Child(0)->SizeDelta().x, 70});
    RunFrames();
    EXPECT_EQ(column->Size(), Vec2(300, 70));
}

TEST_F(Groups, ACrowdedRowSqueezesItsTextAndNotItsIcon) {
    Object* row = Build(R"(<row size="300 60"><image picture="ui/icon/gold" height="60"/>
                             <text text="Geschwindigkeitsbonus"/></row>)");
    RunFrames();
    // The icon keeps its square shape at the given height of 60, which leaves 300 - 60 for the
    // text.
    EXPECT_EQ(row->Child(0)->Size(), Vec2(60, 60));
    EXPECT_NEAR(row->Child(1)->Size().x, 240, 0.01f);
    EXPECT_LE(row->Child(1)->Size().y, 60);
}

TEST_F(Groups, AGridCentresItsShortLastRow) {
    Object* grid = Build(R"(<grid width="340" gap="20" justify="center"><node repeat="7" height="100"/></grid>)");
    RunFrames();
    // Three cells of 100 and two gaps of 20 fill the width of 340, so seven children make three
    // rows, also 340 high.
    EXPECT_EQ(grid->Size().y, 340);
    EXPECT_THAT(BoxOf(grid->Child(5)), ElementsAre(240, 120, 100, 100));
    // Alone in its row, the seventh child has (340 - 100) / 2 to its left.
    EXPECT_THAT(BoxOf(grid->Child(6)), ElementsAre(120, 240, 100, 100));
}

TEST_F(Groups, AGroupThatWasShownMovedOrMadeKeepsFittingItsContent) {
    Object* tree = Build(R"(<node><node id="shown"><column id="later" active="false"><node size="10"/></column></node>
                              <node id="moved" active="false"><column><node size="10"/></column></node>
                              <node id="made"/></node>)");
    // The tree is arranged once before any change, so each group turns up in a tree that has
    // already settled.
    RunFrames();
    const auto show = [&] {
        Object* later = tree->Find("later");
        later->SetActive(true);
        return later;
    };
    const auto move = [&] {
        Object* column = tree->Find("moved")->Child(0);
        column->SetParent(tree->Find("shown"));
        return column;
    };
    const auto make = [&] { return InstantiateXml(R"(<column><node size="10"/></column>)", tree->Find("made")); };
    for (const std::function<Object*()>& change : std::initializer_list<std::function<Object*()>>{show, move, make}) {
        Object* group = change();
        // The new group settles first, so the resize that follows is a change of its own and not
        // part of its first arrangement.
        RunFrames();
        group->Child(0)->SetSizeDelta({group->Child(0)->SizeDelta().x, 70});
        RunFrames();
        EXPECT_EQ(group->Size().y, 70);
    }
}

TEST_F(Groups, WhatChangesInABranchOrAroundItIsArrangedInThatFrame) {
    const std::pair<std::string_view, std::function<void(Object&)>> changes[] = {
        {"a text that grows", [](Object& panel) { panel.Find<Text>("name")->SetText("Gold and diamonds"); }},
        {"a picture of another size", [](Object& panel) { panel.Find<Image>("icon")->SetPicture("ui/circle"); }},
        {"a child hidden", [](Object& panel) { panel.Find("icon")->SetActive(false); }},
        {"a child resized",
         [](Object& panel) {
             // The growing node before it has to give up the 40 that this child gains in width.
             panel.Find("end")->SetSizeDelta({80, 40});
         }},
        {"a stretched group's parent widened",
         [](Object& panel) {
             panel.Find("frame")->SetSizeDelta({560, 200});
         }},
        {"a stretched group's grandparent widened",
         [](Object& panel) {
             // The change is two levels above the row and reaches it only through the stretched
             // anchors of the node between them.
             panel.Find("outer")->SetSizeDelta({590, 200});
         }},
        {"a wrapped text's group narrowed",
         [](Object& panel) {
             // The text wraps into more lines at this width, so the column's height has to follow.
             panel.SetSizeDelta({300, 0});
         }},
    };
    Object* walker = Build("<node/>");
    for (const auto& [what, change] : changes) {
        Object* panel = Build(R"(<screen><column id="panel" width="600" padding="10">
            <row><image id="icon" picture="ui/badge"/><text id="name" text="Gold" font-size="40"/></row>
            <node id="outer" size="580 200"><node id="frame" anchor="0 0 1 1"><row anchor="0 0 1 1">
              <text text="Mine" font-size="30"/><node grow="1"/><node id="end" size="40 40"/></row></node></node>
            <text text="one two three four five six seven" font-size="30"/></column></screen>)")
                            ->Child(0);
        // Frames that are drawn, in each of which something else moves, as at home, so that what stays as it was is
        // known to have stayed.
        const auto frame = [&] {
            walker->SetPositionX(walker->Position().x + 1);
            RunFrames();
            engine.Draw();
        };
        for (int i = 0; i < 3; ++i) frame();
        change(*panel);
        frame();
        // Arranging the whole branch again, as if nothing had been arranged before, changes nothing.
        const std::uint64_t arranged = Object::Revision();
        ArrangeNow(panel);
        // Had the frame missed anything, arranging again would have moved it and raised the
        // revision.
        EXPECT_EQ(Object::Revision(), arranged) << what;
        // Each case gets a new panel, so no change carries over into the next; only the walker
        // stays.
        panel->Parent()->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace gw
