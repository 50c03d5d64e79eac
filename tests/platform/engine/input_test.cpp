/*
 * Sends taps, presses and drags to touch areas in the world and on a screen, and checks which
 * callbacks they cause. The fixture builds its objects before the constructor body subscribes to
 * them, and each callback appends a word to one log, so a test reads both the events and their
 * order from a single string.
 */
#include "platform/engine/input/input.hpp"

#include "platform/engine/input/touch_area.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        for (TouchArea* area : root->GetAll<TouchArea>()) {
            const std::string& id = area->GetObject()->name;
            // The name is captured by value, because the loop's reference is gone when the event
            // fires.
            area->OnUp.Subscribe(area, [this, id] { log += id + "-up "; });
            area->OnTap.Subscribe(area, [this, id] { log += id + "-tap "; });
        }
        Input::OnMapBeginDrag.Subscribe(root, [this] { log += "pan "; });
    }

    std::string TakeLog() { return std::exchange(log, {}); }

    static constexpr Vec2 onHouse{621, 1104};
    static constexpr Vec2 onWidget{100, 100};
    Object* root = Build(R"(<node><touch id="house" size="4"/>
        <screen><touch id="widget" anchor="bottom-left" size="400"/><touch id="cover" anchor="fill" active="false"/></screen>
        </node>)");
    std::string log;
};

TEST_F(PointerTest, AWorldObjectFiresOnlyWithoutADragAndAWidgetNeverPansTheMap) {
    Tap(onHouse);
    EXPECT_EQ(TakeLog(), "house-up house-tap ");
    // The drag ends at (681, 1164), still on the house, so the movement alone rules out the tap.
    Drag(onHouse, onHouse + 60.0f);
    EXPECT_EQ(TakeLog(), "house-up pan ");
    Drag(onWidget, onHouse);
    EXPECT_EQ(TakeLog(), "widget-up ");
}

TEST_F(PointerTest, APressKeepsItsTargetButIsNoTapOnceThatIsCovered) {
    Send(InputType::PointerDown, onWidget);
    root->Find("cover")->SetActive(true);
    Send(InputType::PointerUp, onWidget);
    EXPECT_EQ(TakeLog(), "widget-up ");
    root->Find("cover")->SetTakesInput(false);
    Tap(onWidget);
    EXPECT_EQ(TakeLog(), "widget-up widget-tap ");
}

TEST_F(PointerTest, ATargetMayBeDestroyedDuringItsPress) {
    Send(InputType::PointerDown, onWidget);
    root->Find("widget")->Destroy();
    RunFrames();
    Send(InputType::PointerUp, onWidget);
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gw
