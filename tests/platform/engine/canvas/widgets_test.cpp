/*
 * Works the canvas widgets as a user would and checks what they report, where they sit and what
 * they draw. A test shows a widget from XML, injects pointer, key or text input or calls a setter,
 * and then reads the callbacks heard, the positions or the vertices of the draw list. Input is
 * handled in the frames that follow it, so the helpers run frames before they return. Several
 * tests also call setters on hidden widgets, which must answer without a frame between.
 */
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/input/input.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

using testing::ElementsAre;

const Vec2 middle = screenSize / 2.0f;

class Widgets : public EngineTest {
protected:
    // Returns the first T of the new screen, so the XML must hold at least one. The screen is kept
    // for later lookups; a second call points it at the newer one and leaves the older standing.
    template <class T>
    T* Show(const std::string& xml) {
        screen = Build("<screen>" + xml + "</screen>");
        RunFrames();
        return screen->GetAll<T>().front();
    }

    // Starts inside out, with the low corner at the far end of the screen, so that the first
    // vertex on screen sets both corners. With nothing drawn the result stays inside out. The
    // bounds are measured from the middle of the screen.
    Rect DrawnBounds() {
        Rect bounds{screenSize, {0, 0}};
        for (const auto& vertex : engine.Draw().Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return {bounds.min - middle, bounds.max - middle};
    }

    void Type(std::string text) {
        device.Inject({.type = InputType::Text, .text = std::move(text)});
        RunFrames();
    }
    void Press(device::EditKey key) {
        device.Inject({.type = InputType::Key, .key = key});
        RunFrames();
    }

    Object* screen = nullptr;
};

TEST_F(Widgets, AFillIsClampedAndShowsItsShare) {
    auto* bar = Show<Image>(R"(<image picture="ui/fill_green" size="400 44"/>)");
    // The bar reaches from -200 to 200. A quarter of 400 is 100, so it ends at -100; 7 is clamped
    // to 1 and ends at 200; 0.01 still shows 4 units and ends at -196.
    for (const auto& [amount, right] : {std::pair{0.25f, -100.0f}, {7.0f, 200.0f}, {0.01f, -196.0f}}) {
        bar->SetFillAmount(amount);
        EXPECT_NEAR(DrawnBounds().max.x, right, 0.01f) << amount;
    }
    // A NaN must count as empty like a negative amount, though it compares as neither too small
    // nor too large.
    for (const float nothing : {-1.0f, std::nanf("")}) {
        bar->SetFillAmount(nothing);
        EXPECT_TRUE(engine.Draw().Vertices().empty());
    }
}

TEST_F(Widgets, ARadialFillSweepsFromTheTop) {
    Show<Image>(R"(<image color="white" size="200" fill="clockwise" fill-amount="0.25"/>)");
    // A quarter turn clockwise from the top covers just the upper right: from the centre to 100,
    // 100.
    EXPECT_LT(glm::length(DrawnBounds().min), 0.01f);
    EXPECT_LT(glm::distance(DrawnBounds().max, Vec2{100, 100}), 0.01f);
}

TEST_F(Widgets, OnlyAnImageThatBlocksCatchesTheTapHoweverTransparent) {
    Show<Image>(R"(<image id="glass" size="400" blocks="true"/><image size="400" color="red"/>
                   <image id="disc" picture="ui/circle" size="200" hit-alpha="0.5"/>)");
    // The red image lies over the glass but does not block. The disc catches the tap at its
    // centre; at 95, 95 the point is still in its square but about 134 from the centre, beyond the
    // circle's radius of 100, so the tap falls to the glass.
    EXPECT_EQ(Input::ObjectAt(middle), screen->Find("disc"));
    EXPECT_EQ(Input::ObjectAt(middle + Vec2{95, 95}), screen->Find("glass"));
}

TEST_F(Widgets, ASmallButtonIsEasyToHitAndSinksWhilePressed) {
    auto* button = Show<Button>(R"(<button size="40"/>)");
    int clicks = 0;
    button->SetOnClick(button, [&] { clicks += 100; });
    // Replaces the first handler: one click must give 1, not 101.
    button->SetOnClick(button, [&] { ++clicks; });

    // The button reaches only 20 from its centre, so a press 49 away shows that it can be hit well
    // outside its picture.
    Send(InputType::PointerDown, middle + Vec2{0, 49});
    EXPECT_LT(button->GetObject()->ScreenPosition().y, middle.y);
    Send(InputType::PointerUp, middle + Vec2{0, 49});
    EXPECT_EQ(button->GetObject()->ScreenPosition(), middle);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    button->SetActive(false);
    // A click made by code counts even on a button that is disabled and inactive, while the tap
    // before it did not.
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ASliderClampsAndFiresOnEveryChangeEvenWhileHidden) {
    auto* slider = Show<Slider>(R"(<slider size="460 60" max="10" whole-numbers="true"/>)");
    std::vector<float> heard;
    slider->OnValueChanged.Subscribe(slider, [&](float value) { heard.push_back(value); });
    // The press at the middle of 0 to 10 sets 5, and the drag past the end is clamped to 10.
    Drag(middle, middle + Vec2{500, 300}, 1);
    slider->SetActive(false);
    // Clamped to 10, which it already is, so nothing fires. The narrower range then pulls it to 4,
    // the quiet set to 2 is not heard, and -3 is clamped to 0.
    slider->SetValue(11);
    slider->SetRange(0, 4);
    slider->SetValueWithoutNotify(2);
    slider->SetValue(-3);
    EXPECT_THAT(heard, ElementsAre(5, 10, 4, 0));
}

TEST_F(Widgets, AToggleFiresOnEveryChangeEvenWhileHidden) {
    auto* toggle = Show<Toggle>("<toggle/>");
    std::vector<bool> heard;
    toggle->OnValueChanged.Subscribe(toggle, [&](bool on) { heard.push_back(on); });
    Tap(middle);
    toggle->SetActive(false);
    // The tap has already switched it on, so this is no change and is not heard; the next line is.
    toggle->SetOn(true);
    toggle->SetOn(false);
    toggle->SetOnWithoutNotify(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Widgets, AFieldEditsWholeCharactersUpToItsLimit) {
    auto* field = Show<InputField>(R"(<input width="600" limit="4" masked="true"/>)");
    std::string submitted;
    field->OnSubmit.Subscribe(field, [&](const std::string& text) { submitted = text; });
    // The field has no focus yet, so this text must leave it empty.
    Type("unheard");
    Tap(middle);
    EXPECT_TRUE(device.IsTextInputOn());
    // The limit counts characters, not bytes: each of these takes two bytes in UTF-8, yet four of
    // them fit and only the fifth is dropped.
    Type("äöüßé");
    // The caret steps before ß and ü is deleted, leaving äöß. Of the next two letters only Ж fits
    // the limit, giving äöЖß, and deleting from the start removes ä.
    Press(device::EditKey::Left);
    Press(device::EditKey::Backspace);
    Type("Жx");
    Press(device::EditKey::Home);
    Press(device::EditKey::Delete);
    Press(device::EditKey::Enter);
    EXPECT_EQ(submitted, "öЖß");
    EXPECT_EQ(field->Find<Text>("typed")->GetText(), "•••");

    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    field->Focus();
    // Destroyed while focused: the field must switch the device's text input off, as no later tap
    // could.
    screen->Destroy();
    EXPECT_FALSE(device.IsTextInputOn());
}

TEST_F(Widgets, AFieldScrollsToKeepTheEndOfALongTextInView) {
    for (const std::string multiline : {"false", "true"}) {
        auto* field = Show<InputField>(R"(<input size="400 200" multiline=")" + multiline + R"("/>)");
        field->Focus();
        Type(std::string(200, 'w'));
        Object* typed = field->Find("typed");
        const Rect rect = typed->LocalRect();
        // Letter pens are measured from the upper left corner of the text's box, so they are added
        // to its least x and greatest y before being taken to the screen.
        const Vec2 pen = Vec2{rect.min.x, rect.max.y} + typed->Get<Text>()->Layout().letters.back().pen;
        EXPECT_TRUE(Rect::Around(middle, {400, 200}).Contains(typed->ToScreen().Point(pen))) << multiline;
    }
}

// The rows add up to 300 times 100, or 30,000, of which 500 show at a time.
constexpr const char* longList =
    R"(<list size="600 500" gap="0"><button repeat="300" id="row$i" height="100" color="red"/></list>)";

TEST_F(Widgets, AListIsFlungWithoutClickingAndSpringsBackFromItsEnds) {
    auto* list = Show<ScrollList>(longList);
    int clicks = 0;
    for (Button* row : screen->GetAll<Button>()) row->SetOnClick(row, [&] { ++clicks; });

    // Pulls the list past its start. The content follows by less than the 200 dragged, then
    // springs back to exactly 0.
    Drag(middle, middle - Vec2{0, 200});
    EXPECT_THAT(list->Content()->Position().y, testing::AllOf(testing::Lt(0), testing::Gt(-200)));
    RunFrames(120);
    EXPECT_EQ(list->Content()->Position().y, 0);

    Drag(middle, middle + Vec2{0, 200});
    RunFrames(240);
    const float rest = list->Content()->Position().y;
    // Dragged by 200 but at rest beyond 400: the release must carry it on.
    EXPECT_GT(rest, 400);
    RunFrames();
    EXPECT_EQ(list->Content()->Position().y, rest);
    // Both drags began on a row's button, and neither may end as a click.
    EXPECT_EQ(clicks, 0);
    // Fewer than 25 quads for 300 rows, so rows outside the list's box must not be drawn.
    EXPECT_LT(engine.Draw().Vertices().size(), 100u);
}

TEST_F(Widgets, AListScrollsToARowWhileHiddenAndByTheWheel) {
    auto* list = Show<ScrollList>(longList);
    screen->SetActive(false);
    // One row less leaves 29,900, and taking off the 500 in view gives an end at 29,400. This must
    // be right while the screen is hidden, with no frame run since the change.
    list->Find("row0")->SetActive(false);
    list->ScrollToEnd();
    EXPECT_EQ(list->Content()->Position().y, 29'400);
    list->ScrollTo(list->Find("row100"));
    screen->SetActive(true);
    EXPECT_EQ(list->Find("row100")->ScreenPosition().y, middle.y);

    device.Inject({.type = InputType::Zoom, .position = middle, .zoom = 1.1f});
    RunFrames(60);
    EXPECT_NEAR(list->Find("row100")->ScreenPosition().y, middle.y - 180, 0.1f);
}

TEST_F(Widgets, ASidewaysListLeavesUprightDragsToTheListAroundIt) {
    auto* outer = Show<ScrollList>(R"(<list size="600"><scroll id="inner" axis="horizontal" height="900">
                                        <row><node repeat="9" width="200"/></row></scroll></list>)");
    // The inner list is 900 high inside 600, so both lists have room to move, and the main
    // direction of the drag decides which one does.
    Drag(middle, middle + Vec2{-200, 20});
    EXPECT_GT(screen->Find<ScrollList>("inner")->NormalizedPosition(), 0);
    EXPECT_EQ(outer->NormalizedPosition(), 0);
    Drag(middle, middle + Vec2{20, 200});
    EXPECT_GT(outer->NormalizedPosition(), 0);
}

TEST_F(Widgets, TextWrapsThenShrinksThenIsCutButNeverLeavesItsBox) {
    struct Case {
        std::string text;
        int lines;
        bool shrunk;
        bool cut;
    };
    auto* text = Show<Text>(R"(<text size="300 110" font-size="44" outline="0"/>)");
    // Text first wraps; a single long word cannot, so it shrinks; 300 letters shrink and are still
    // cut. The last case holds bytes that are not valid UTF-8.
    for (const Case& row : {Case{"Kurz", 1, false, false},
                            {"Zwei kurze Zeilen Text", 2, false, false},
                            {"Geschwindigkeitsbonus", 1, true, false},
                            {std::string(300, 'W'), 3, true, true},
                            {"bad \xff\xc3", 1, false, false}}) {
        SCOPED_TRACE(row.text);
        text->SetText(row.text);
        EXPECT_EQ(text->Layout().lineCount, row.lines);
        EXPECT_EQ(text->Layout().fontSize < 44, row.shrunk);
        EXPECT_EQ(text->Layout().isCut, row.cut);
        // The box of 300 by 110 with 6 more on each side. If cutting the drawn bounds to it
        // changes nothing, they lie within it.
        const Rect boxAndGlyphMargin = Rect::Around({0, 0}, {312, 122});
        EXPECT_EQ(boxAndGlyphMargin.Intersect(DrawnBounds()), DrawnBounds());
    }
}

TEST_F(Widgets, MarkupIsReadOnlyWhereAskedFor) {
    auto* text = Show<Text>(R"(<text outline="0"/>)");
    const std::string marked = "<color=#ff0000>a</color>b";
    text->SetText(marked);
    EXPECT_EQ(text->PlainText(), marked);

    text->SetMarkup(true);
    text->SetText(marked);
    EXPECT_EQ(text->PlainText(), "ab");
    EXPECT_THAT(engine.Draw().Vertices().front().color, ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(engine.Draw().Vertices().back().color, ElementsAre(255, 255, 255, 255));
    text->SetVisibleCharacters(1);
    EXPECT_EQ(engine.Draw().Vertices().size(), 4u);

    // A closing tag with nothing open, an unknown colour and an unfinished tag stay as plain
    // letters.
    text->SetText("</color><color=x><color=");
    EXPECT_EQ(text->PlainText(), "</color><color=x><color=");
    // Runs carry their colours beside the text, so tags within a run are not read even with markup
    // on.
    text->SetRuns({{"Ann: ", Color::Hex(0xffd95a)}, {marked}});
    EXPECT_EQ(text->PlainText(), "Ann: " + marked);
}

TEST_F(Widgets, AHiddenTextKnowsItsSizeAtOnce) {
    auto* text = Show<Text>(R"(<text active="false" font-size="50" max-width="300"/>)");
    text->SetText("one");
    // Read right after the text is set, with no frame between and the object inactive, so the size
    // cannot wait for a layout pass.
    const Vec2 line = text->GetObject()->Size();
    EXPECT_EQ(line, Text::Measure("one", 50));
    text->SetText("one two three four five");
    EXPECT_LE(text->GetObject()->Size().x, 300);
    EXPECT_FLOAT_EQ(text->GetObject()->Size().y, 2 * line.y);
    EXPECT_EQ(text->Layout().fontSize, 50);
}

}  // namespace
}  // namespace gw
