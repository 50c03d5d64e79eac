/*
 * Checks the path from SDL, the X server and process signals to the game's own events.
 * InputTranslator is tried alone on hand-made SDL events. Whole devices are then made on SDL's
 * offscreen driver, where events are pushed and signals raised. On a real X display the tests
 * first wait until nothing more comes, then send one thing by one route and expect it in the very
 * next step. Environment variables and signal handlers belong to the whole process, so the
 * fixtures and tests set those they depend on.
 */
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include "platform/device/device_test.hpp"
#include "platform/device/display_watch.hpp"
#include "platform/device/input_translator.hpp"

namespace gw::device {
namespace {

using Type = InputEvent::Type;

/// Half the screen's size, with bars of 100 at the sides.
constexpr Vec2 wideWindow{821, 1104};

TEST(DeviceInput, ClicksAndPinchesLandInScreenUnits) {
    InputTranslator translator;
    const auto click = [&](Uint8 button, int x, int y) {
        return translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}},
                                    wideWindow);
    };
    // Window y grows downwards and screen y upwards, so the window's (100, 1104), at the foot of
    // the left bar's inner edge, is the screen's origin, and (721, 0) is its top right corner.
    EXPECT_EQ(click(SDL_BUTTON_LEFT, 100, 1104).value().position, Vec2(0, 0));
    EXPECT_EQ(click(SDL_BUTTON_LEFT, 721, 0).value().position, screenSize);
    EXPECT_FALSE(click(SDL_BUTTON_RIGHT, 300, 300));

    const auto touch = [&](Uint32 type, SDL_FingerID finger, float y) {
        return translator.Translate({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = y}}, wideWindow);
    };
    EXPECT_FALSE(touch(SDL_FINGERDOWN, 1, 0.25f));
    EXPECT_FALSE(touch(SDL_FINGERDOWN, 2, 0.5f));
    // The fingers were 0.25 of the window's height apart and are now 0.5, so the zoom is 0.5 /
    // 0.25 = 2, centred halfway between 0.25 and 0.75.
    const InputEvent pinch = touch(SDL_FINGERMOTION, 2, 0.75f).value();
    EXPECT_FLOAT_EQ(pinch.zoom, 2);
    EXPECT_EQ(pinch.position, screenSize * 0.5f);
    touch(SDL_FINGERUP, 1, 0.25f);
    // With one finger lifted there is no pinch left, and the other's motion gives no event.
    EXPECT_FALSE(touch(SDL_FINGERMOTION, 2, 0.9f));
}

TEST(DeviceInput, TextComesCleanAndOnlyWhenAskedFor) {
    InputTranslator translator;
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
    // A letter of two bytes, a line break, an escape character and a byte that is not valid UTF-8.
    // The letter is kept, the break becomes a space, the escape goes, and the bad byte becomes
    // U+FFFD. The rest of the array is zero, which ends the text.
    std::ranges::copy(std::string_view("é\n\x1b\xff"), typed.text.text);
    EXPECT_FALSE(translator.Translate(typed, wideWindow));
    translator.SetTextInput(true);
    EXPECT_EQ(translator.Translate(typed, wideWindow).value().text, "é \uFFFD");
}

class DeviceDesktop : public FolderTest {
protected:
    // Set before a test makes its device, since SDL reads the driver's name when its audio starts.
    DeviceDesktop() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(DeviceDesktop, RefusesToStartWithoutADisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    // SDL tries the named drivers in order, so without a display it could fall back to offscreen
    // and run unseen; the device must refuse instead.
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    EXPECT_THAT([&] { MakeDesktopDevice({"assets", folder}); }, FailsNaming("no display"));
}

TEST_F(DeviceDesktop, ReportsMinimisingAndSignalsButNotLosingTheKeyboard) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto device = MakeDesktopDevice({"assets", folder});
    // Five changes give two events. Losing the focus gives none, nor does a restore while the
    // window is not minimised, nor a second minimise in a row.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    // raise returns only after the handler has run, so the signal has been dealt with before the
    // polling starts.
    std::raise(SIGTERM);

    std::vector<Type> seen;
    while (const auto event = device->PollEvent()) seen.push_back(event->type);
    EXPECT_THAT(seen, testing::ElementsAre(Type::Background, Type::Foreground, Type::Quit));
}

/// As the program around the game might handle a signal itself.
std::atomic<int> heardAround = 0;

// Runs as a signal handler, which can interrupt the program at any point, so it does no more than
// raise an atomic count.
void HearAround(int /*signal*/) {
    ++heardAround;
}

TEST_F(DeviceDesktop, QuitsAtASignalOnlyWhereItWouldHaveEndedTheProgramAndGivesTheSignalBack) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    using Handler = void (*)(int);
    const auto handlerOf = [](int signal) {
        struct sigaction now {};
        // Given no new action, sigaction only reports the present one, whereas std::signal would
        // have to replace it to tell.
        sigaction(signal, nullptr, &now);
        return now.sa_handler;
    };
    const struct {
        std::string_view what;
        int signal;
        Handler before;
        bool quits;
    } cases[] = {
        {"SIGINT", SIGINT, SIG_DFL, true},
        {"SIGTERM", SIGTERM, SIG_DFL, true},
        {"SIGINT ignored, as a shell ignores it for what it starts in the background", SIGINT, SIG_IGN, false},
        {"SIGTERM handled around the game", SIGTERM, HearAround, false},
    };
    for (const auto& [what, signal, before, quits] : cases) {
        // In place before the device is made, so the device finds the signal as a surrounding
        // program would have left it.
        const Handler outside = std::signal(signal, before);
        heardAround = 0;
        {
            // The inner block ends the device's life before the checks below, which ask whether
            // the earlier handler is back.
            const auto device = MakeDesktopDevice({"assets", folder});
            // Under SIG_DFL this would end the test program, so reaching the polling in the first
            // two cases shows that the device had put its own handler in place.
            std::raise(signal);
            std::vector<Type> seen;
            while (const auto event = device->PollEvent()) seen.push_back(event->type);
            EXPECT_EQ(std::ranges::count(seen, Type::Quit), quits ? 1 : 0) << what;
        }
        EXPECT_EQ(heardAround.load(), before == HearAround ? 1 : 0) << what;
        EXPECT_EQ(handlerOf(signal), before) << what;
        std::signal(signal, outside);
    }
}

/// On a real display, which the test named DeviceOnDisplay gives it under xvfb-run.
class DeviceOnDisplay : public DeviceDesktop {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
        // Other tests in the same process set this to offscreen, which would keep the device off
        // the real display.
        unsetenv("SDL_VIDEODRIVER");
    }

    /// What one step of the loop takes from the device.
    static std::vector<Type> Step(Device& device) {
        std::vector<Type> seen;
        while (const auto event = device.PollEvent()) seen.push_back(event->type);
        return seen;
    }

    /// Steps until the window's first events have come and gone, and a step takes nothing.
    static void UntilStill(Device& device) {
        // A tenth of a second in all for the new window's events to arrive. A later one fails the
        // check below and is not taken for what a test sends.
        for (int step = 0; step < 5; ++step) {
            Step(device);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_THAT(Step(device), testing::IsEmpty());
    }

    /// As a window manager asks a window to close, from a connection of its own.
    static void AskToClose() {
        SDL_SysWMinfo info;
        // SDL_GetWindowWMInfo fails unless the caller has first filled in the SDL version it was
        // built with.
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GetWindowFromID(WindowId()), &info));
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        XEvent close{};
        close.xclient = {.type = ClientMessage,
                         .window = info.info.x11.window,
                         .message_type = XInternAtom(other, "WM_PROTOCOLS", False),
                         .format = 32};
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(other, "WM_DELETE_WINDOW", False));
        // With an empty event mask the server gives the event to the client that made the window,
        // here the device's own connection.
        XSendEvent(other, info.info.x11.window, False, NoEventMask, &close);
        // Waits until the server has handled the request, which could otherwise still sit in this
        // client's buffer.
        XSync(other, False);
        XCloseDisplay(other);
    }

    /// As a graphics driver does between frames: a round trip on the window's own connection that Xlib does not see,
    /// which reads whatever waits on the socket into the connection's queue.
    static void RoundTripBesideXlib() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GetWindowFromID(WindowId()), &info));
        xcb_connection_t* connection = XGetXCBConnection(info.info.x11.display);
        // Afterwards the socket can look empty though an event waits in XCB's queue, so a look at
        // the socket alone would miss it. XCB leaves the reply to the caller to free.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    // SDL counts window ids up from 1, so after earlier tests the open window can have a higher
    // one. With none below 100 the result is 100, unchecked.
    static Uint32 WindowId() {
        Uint32 id = 1;
        while (id < 100 && !SDL_GetWindowFromID(id)) ++id;
        return id;
    }
};

TEST_F(DeviceOnDisplay, WhatTheDisplaySendsDuringAStillScreenComesInTheNextStep) {
    const auto device = MakeDesktopDevice({"assets", folder});
    UntilStill(*device);
    AskToClose();
    // Gives the event time to reach the window's connection, since the test allows it only one
    // step to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_THAT(Step(*device), testing::Contains(Type::Quit));
}

TEST_F(DeviceOnDisplay, WhatAnotherUserOfTheConnectionReadsComesInTheNextStep) {
    const auto device = MakeDesktopDevice({"assets", folder});
    UntilStill(*device);
    AskToClose();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RoundTripBesideXlib();
    EXPECT_THAT(Step(*device), testing::Contains(Type::Quit));
}

TEST_F(DeviceOnDisplay, WhatThePumpReadsAfterItsLastLookIsNewsInTheNextStep) {
    const auto device = MakeDesktopDevice({"assets", folder});
    UntilStill(*device);
    // A watch of the test's own on the device's window, so that the round trip can be placed just
    // before Pumped.
    DisplayWatch watch(SDL_GetWindowFromID(WindowId()));
    AskToClose();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // As a pump's own request does after its last look for events, such as one that answers a change of focus.
    RoundTripBesideXlib();
    watch.Pumped();
    // Pumped must not count the close request as dealt with: it waits in the queue, and no pump
    // has handed it out.
    EXPECT_TRUE(watch.MayHaveNews());
}

TEST_F(DeviceOnDisplay, WhatAnotherThreadGivesSdlDuringAStillScreenComesInTheNextStep) {
    const auto device = MakeDesktopDevice({"assets", folder});
    // Minimising comes first, because a restore gives an event only once the device is in the
    // background.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        UntilStill(*device);
        // Joined before the step, so the event is already in SDL's queue when the step begins.
        std::thread([change] {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
            SDL_PushEvent(&event);
        }).join();
        EXPECT_THAT(Step(*device),
                    testing::ElementsAre(change == SDL_WINDOWEVENT_MINIMIZED ? Type::Background : Type::Foreground));
    }
}

TEST_F(DeviceOnDisplay, AQuitSignalDuringAStillScreenComesInTheNextStep) {
    const auto device = MakeDesktopDevice({"assets", folder});
    for (const int signal : {SIGINT, SIGTERM}) {
        UntilStill(*device);
        std::raise(signal);
        EXPECT_THAT(Step(*device), testing::ElementsAre(Type::Quit)) << strsignal(signal);
        // One signal gives one quit: the step that reports it must also clear it.
        EXPECT_THAT(Step(*device), testing::IsEmpty()) << strsignal(signal);
    }
}

using DeviceServices = DeviceTest;

TEST_F(DeviceServices, OnlyWebPagesOpen) {
    // An empty address, one without a host, other schemes, something a launcher could take for an
    // option, and addresses with a space or a line break.
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:1", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(device.OpenPage(url)) << url;
    }
    EXPECT_TRUE(device.OpenPage("https://example.org/?a=1&b"));
    // A refused address must not be recorded either, so the list holds the accepted one alone.
    EXPECT_THAT(device.OpenedPages(), testing::ElementsAre("https://example.org/?a=1&b"));
}

// The reminder due at 5 comes up while the game is in front and is not shown. In the background
// from 10 to 60, those due at 30 and 40 show in the order of their times, not of their scheduling.
// The one for 35 was cancelled, 100 is still ahead, and a delay of -1 lies in the past.
TEST_F(DeviceServices, RemindersShowInOrderAndOnlyInTheBackground) {
    Reminders& reminders = device.GetReminders();
    reminders.Schedule("", "while playing", 5);
    reminders.Schedule("", "second", 40);
    reminders.Schedule("", "first", 30);
    reminders.Schedule("", "not yet", 100);
    reminders.Cancel(reminders.Schedule("", "cancelled", 35));
    device.Advance(10);
    device.Inject({Type::Background});
    reminders.Schedule("", "already past", -1);
    device.Advance(50);

    using testing::Field;
    EXPECT_THAT(device.ShownReminders(),
                testing::ElementsAre(Field(&Reminder::text, "first"), Field(&Reminder::text, "second")));
}

}  // namespace
}  // namespace gw::device
