/*
 * Opens panels, moves the camera and taps through the driver, then compares what was shown, hidden
 * or called back with an exact list in order. Panels and callbacks write to one log. Heard()
 * returns only the entries since its last call, so each expectation covers just the steps before
 * it.
 */
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/interface_test.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

using testing::ElementsAre;

class NotingPanel : public FullSizePanel {
public:
    // Static, so that one subscription hears panels and tabs alike, in the order in which they
    // act.
    static inline Event<const std::string&> OnHook;

    void ShowPanel() override { OnHook.Raise("show " + GetObject()->name); }
    void HidePanel() override { OnHook.Raise("hide " + GetObject()->name); }
};

bool CanPan() {
    return Camera::Instance->Find<TouchCamera>("")->followFactor > 0;
}

class Panels : public InterfaceTest {
protected:
    void SetUp() override {
        StartAtHome();
        RegisterComponent<NotingPanel>("NotingPanel");
        NotingPanel::OnHook.Subscribe(&listener, [this](const std::string& entry) { log.push_back(entry); });
        Object* root = FullSizePanelManager::Instance->GetObject();
        plain =
            InstantiateXml("<panel id='plain' component='NotingPanel' title='UI/guide'/>", root)->Get<NotingPanel>();
        tabbed = InstantiateXml(R"(<node id="tabbed" component="NotingPanel" anchor="fill">
            <panel-frame title="UI/notice"/>
            <tab-page id="one" component="NotingPanel"/>
            <tab-page id="two" component="NotingPanel"/></node>)",
                                root)
                     ->Get<NotingPanel>();
    }

    FullSizePanel* plain = nullptr;
    FullSizePanel* tabbed = nullptr;
};

// While tabbed opens, plain gets HidePanel twice, before the first tab shows and again before
// tabbed itself does, so hiding must bear repetition.
TEST_F(Panels, CoverAndUncoverEachOtherAndHoldTheMapUntilTheLastHasClosed) {
    // Starts at the other end of the zoom, so that CamZoomMax at the end shows a change.
    CameraController::SetCameraSize(CameraController::CamZoomMin());
    plain->OpenPanel();
    tabbed->OpenPanel();
    EXPECT_THAT(Heard(), ElementsAre("show plain", "hide plain", "show one", "hide plain", "show tabbed"));

    Dialog::OpenNormalSmallDialog({});
    // Goes to the dialog, so tabbed stays open; the next Back closes tabbed, and plain shows
    // before tabbed hides.
    driver->Back();
    driver->Wait(0.2f);
    EXPECT_TRUE(tabbed->IsOpen());
    EXPECT_FALSE(CanPan());

    driver->Back();
    EXPECT_THAT(Heard(), ElementsAre("hide one", "show plain", "hide tabbed"));
    driver->Tap("topBar/backBtn");
    EXPECT_FALSE(FullSizePanelManager::IsAnyOpen());
    EXPECT_TRUE(CanPan());
    EXPECT_EQ(Camera::Instance->size, CameraController::CamZoomMax());
}

TEST_F(Panels, ClosingTheRootHidesATabThatComesBackWithItsScreen) {
    tabbed->OpenPanel();
    FullSizePanelManager::Instance->ClosePanel();
    EXPECT_FALSE(driver->IsVisible("one/panel"));
    tabbed->OpenPanel();
    EXPECT_TRUE(driver->IsVisible("one/panel"));
    EXPECT_FALSE(driver->IsVisible("two/panel"));
}

using MapFocus = InterfaceTest;

TEST_F(MapFocus, ALaterMoveReplacesTheEarlierAndGivesTouchesBack) {
    StartAtHome();
    CameraController::MoveMap({-3, 0}, 1, Note("first"));
    // Follows without a wait, so the first move is replaced at its start and its callback is never
    // called.
    CameraController::SetFocusCam({2, 1}, Note("second"));
    EXPECT_TRUE(TouchCamera::ignoreAllTouches);
    driver->Wait(4);
    EXPECT_THAT(Heard(), ElementsAre("second"));
    EXPECT_EQ(Camera::Instance->GetObject()->Position(), Vec2(2, 1));
    EXPECT_EQ(Camera::Instance->size, CameraController::CamZoomMin());
    EXPECT_FALSE(TouchCamera::ignoreAllTouches);
}

TEST_F(MapFocus, TheSpotlightLetsOnlyATapInItsHoleThrough) {
    StartAtHome();
    Object* stage = Stage("<button id='lit' size='200'/><button id='dark' size='200' pos='0 500'/>");
    for (const char* id : {"dark", "lit"}) {
        stage->Find<Button>(id)->SetOnClick(&listener, Note(id));
        // The hole reaches 300 from the centre and the dark button starts at 400, so that tap
        // presses nothing, yet it still removes the panel.
        FocusPanelManager::SetFocusDarkPanel({0, 0}, Vec2(0.5f), 600, 600);
        driver->Tap(stage->Find(id)->ScreenPosition());
        driver->Wait(0.6f);
        EXPECT_FALSE(FocusPanelManager::IsShown()) << id;
    }
    // With no panel left to remove, this callback is not called.
    FocusPanelManager::SetOffFocusDarkPanel(Note("called back"));
    driver->Wait(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("lit"));
}

}  // namespace
}  // namespace gw
