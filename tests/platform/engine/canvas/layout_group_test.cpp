#include <functional>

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
    return {place.x + own.min.x - parent.min.x, parent.max.y - place.y - own.max.y, own.Size().x, own.Size().y};
}

TEST_F(Groups, ARowSharesItsSpareWidthAndSkipsHiddenAndFloatingChildren) {
    Object* row = Build(R"(<row width="500" gap="10" padding="20">
                             <node size="100 80" scale="3"/><node size="999" active="false"/>
                             <node id="float" size="999" floats="true" pos="7 7"/>
                             <node id="one" grow="1"/><node id="three" grow="3" height="20" anchor="bottom"/></row>)");
    RunFrames(2);
    EXPECT_EQ(row->Size(), Vec2(500, 120));
    EXPECT_THAT(BoxOf(row->Find("one")), ElementsAre(130, 20, 85, 80));
    EXPECT_THAT(BoxOf(row->Find("three")), ElementsAre(225, 80, 255, 20));
    EXPECT_EQ(row->Find("float")->Position(), Vec2(7, 7));
    EXPECT_EQ(row->Child(0)->Scale(), Vec2(3, 3));
}

TEST_F(Groups, NestedGroupsFitWrappedTextInOnePassWhileHidden) {
    Object* window = Build(R"(<column width="440" padding="20" active="false">
                                <row><node size="100 10"/><column grow="1"><text id="text" font-size="50"/></column></row>
                                <image id="icon" picture="ui/icon/gold"/></column>)");
    const float line = Text::Measure("x", 50).y;
    for (const auto& [words, lines] : {std::pair{"one two three four five", 2.0f}, {"one", 1.0f}}) {
        window->Find<Text>("text")->SetText(words);
        ArrangeNow(window->Find("text"));
        EXPECT_EQ(window->Find("text")->Size().x, 300);
        EXPECT_NEAR(window->Size().y, 40 + lines * line + 128, 0.01f);
    }
    EXPECT_EQ(window->Find("icon")->Size(), Vec2(128, 128));
}

TEST_F(Groups, ASizeSetFromCodeIsKept) {
    Object* column = Build(R"(<column><node size="50"/></column>)");
    column->SetSizeDelta({300, column->SizeDelta().y});
    column->Child(0)->SetSizeDelta({column->Child(0)->SizeDelta().x, 70});
    RunFrames();
    EXPECT_EQ(column->Size(), Vec2(300, 70));
}

TEST_F(Groups, ACrowdedRowSqueezesItsTextAndNotItsIcon) {
    Object* row = Build(R"(<row size="300 60"><image picture="ui/icon/gold" height="60"/>
                             <text text="Geschwindigkeitsbonus"/></row>)");
    RunFrames();
    EXPECT_EQ(row->Child(0)->Size(), Vec2(60, 60));
    EXPECT_NEAR(row->Child(1)->Size().x, 240, 0.01f);
    EXPECT_LE(row->Child(1)->Size().y, 60);
}

TEST_F(Groups, AGridCentresItsShortLastRow) {
    Object* grid = Build(R"(<grid width="340" gap="20" justify="center"><node repeat="7" height="100"/></grid>)");
    RunFrames();
    EXPECT_EQ(grid->Size().y, 340);
    EXPECT_THAT(BoxOf(grid->Child(5)), ElementsAre(240, 120, 100, 100));
    EXPECT_THAT(BoxOf(grid->Child(6)), ElementsAre(120, 240, 100, 100));
}

TEST_F(Groups, AGroupThatWasShownMovedOrMadeKeepsFittingItsContent) {
    Object* tree = Build(R"(<node><node id="shown"><column id="later" active="false"><node size="10"/></column></node>
                              <node id="moved" active="false"><column><node size="10"/></column></node>
                              <node id="made"/></node>)");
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
        RunFrames();
        group->Child(0)->SetSizeDelta({group->Child(0)->SizeDelta().x, 70});
        RunFrames();
        EXPECT_EQ(group->Size().y, 70);
    }
}

}  // namespace
}  // namespace gw
