/*
 * Plays the game as a user would, by feeding input events to a device with a virtual clock and
 * stepping frames. Send injects an event and runs a frame so that the game handles it, while Until
 * steps frames until a condition holds or its limit passes. Taps on an object go through
 * TapWhenReachable, which polls, drags the object into view if it can, and then taps a point that
 * is free. Failures are thrown as DriveError.
 */
#include "driver/driver.hpp"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

#include "driver/player_record.hpp"
#include "driver/screen_query.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "server/service/service_options.hpp"

namespace gw {
namespace {

using EventType = device::InputEvent::Type;

/// Long enough for a window to open or a fade to lift, too short for a covered button to pass.
constexpr float reachSeconds = 3;
// Drags do not count towards reachSeconds, so this is what bounds them.
constexpr int maxDragsToReach = 40;
constexpr int dragFrames = 8;
// Frames for which the pointer rests before release, so that a drag does not end as a flick.
constexpr int holdFrames = 10;
const Rect wholeScreen{{0, 0}, screenSize};

/// A wait on a shared server catches up in one of so many frames: another player's doings still show within a tenth
/// of a second of virtual time, and a scene that loads for a hundred frames asks the server little.
constexpr int framesPerCatchUp = 4;
/// Of the requests that the server lets a connection make, the part left to the waits' catch-ups; the game's own
/// calls have the rest.
constexpr double catchUpShare = 0.9;

online::ServicesOptions ServicesFor(const DriverOptions& options) {
    // Mixing in the start time gives a later restart with the same seed other ids, while the same
    // seed and time repeat them: seed 5 gives 97 at second 100 and 96 at 101.
    const auto start = static_cast<std::uint64_t>(options.startTime.time_since_epoch().count());
    return {.serverUrl = options.serverUrl,
            .startTime = options.startTime,
            .idSeed = options.seed ^ start,
            .quickAndUnsafe = true};
}

// Starts at the object itself and returns the nearest one with the flag, or null if there is none
// or the object is null.
const Object* FindAbove(const Object* object, bool (Object::*flag)() const) {
    while (object && !(object->*flag)()) object = object->Parent();
    return object;
}

/// A point at which a press would take hold of the map.
std::optional<Vec2> FreeMapPoint() {
    for (const float y : {0.5f, 0.6f, 0.4f, 0.7f}) {
        const Vec2 point = screenSize * Vec2{0.5f, y};
        // A point where nothing is hit counts as free too, since FindAbove returns null for null.
        if (!FindAbove(Input::ObjectAt(point), &Object::IsScreen)) return point;
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : startTime(options.startTime),
      device({.assetsFolder = options.assetsFolder.empty() ? device::FindAssetsFolder() : options.assetsFolder,
              .dataFolder = options.dataFolder}),
      game(device, ServicesFor(options), options.seed) {
    if (options.editRecord) StartAsGuest(options.editRecord, startTime);
}

Driver::~Driver() {
    // Send runs a frame. While an exception is unwinding, a second one thrown from that frame
    // would end the process before the first is reported.
    if (std::uncaught_exceptions() == 0) Send({.type = EventType::Quit});
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        GetEngine().Step();
        Online().Settle();
        device.WaitForNextFrame();
    }
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames, so less than half a frame's time runs none.
    RunFrames(SaturateToInt(std::round(seconds * Time::framesPerSecond)));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    const double deadline = device.Seconds() + limitSeconds;
    // The condition is tested before the deadline: one that already holds costs no frame, and one
    // met by the last frame still counts.
    for (int frame = 0; !condition(); ++frame) {
        if (device.Seconds() >= deadline)
            throw DriveError(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        if (!Online().Embedded() && frame % framesPerCatchUp == 0) CatchUp();
        RunFrames();
    }
}

void Driver::CatchUp() {
    // A server asked more often than it allows ends the connection, and the calls in flight fail with it. A long wait
    // is slowed to the server's pace instead: the virtual clock stands still meanwhile.
    const server::Rate allowed = server::Limits{}.requests;
    // If the server allowed 10 requests a second, this would take 9, and a refused Take would
    // sleep a ninth of a second. The sleep is real time, so it uses up none of the limit in Until.
    const server::Rate rate{allowed.burst * catchUpShare, allowed.perSecond * catchUpShare};
    while (!catchUps.Take(rate, std::chrono::system_clock::now())) {
        std::this_thread::sleep_for(std::chrono::duration<double>(1 / rate.perSecond));
    }
    Online().CatchUp();
}

void Driver::UntilVisible(std::string_view id, float limitSeconds) {
    Until([id] { return !screen::Matches(id).empty(); }, id, limitSeconds);
}

void Driver::UntilGone(std::string_view id, float limitSeconds) {
    Until([id] { return screen::Matches(id).empty(); }, fmt::format("{} to go", id), limitSeconds);
}

void Driver::UntilScene(std::string_view name, float limitSeconds) {
    // The name alone is not enough, as the loading panel may still cover the new scene.
    Until([&] { return SceneTree::CurrentName() == name && !IsVisible("loadScenePanel"); }, name, limitSeconds);
}

void Driver::Tap(std::string_view id) {
    TapWhenReachable([&] { return TryFind(id); }, id);
}

void Driver::Tap(Object* object) {
    // Frames run while waiting and may destroy the object. The handle notices that, and the path
    // for the error message is taken beforehand.
    const Handle<Object> target = object;
    TapWhenReachable([&] { return target && target->IsActive() ? object : nullptr; }, screen::PathOf(object));
}

// Looks the object up afresh on each pass, because it may appear, move or vanish between frames.
// Only passes that wait add to the time; after a drag the loop tries again at once.
void Driver::TapWhenReachable(const std::function<Object*()>& find, std::string_view what) {
    constexpr float pollSeconds = 0.1f;
    int drags = 0;
    for (float waited = 0; waited < reachSeconds;) {
        Object* object = find();
        if (const auto point = object ? screen::TapPoint(object) : std::nullopt) return Tap(*point);
        // Counts each attempt, including those where DragToward finds nothing to do.
        if (object && drags++ < maxDragsToReach && DragToward(object)) continue;
        Wait(pollSeconds);
        waited += pollSeconds;
    }
    // One last lookup after the final wait tells an object that is missing from one that is there
    // but covered.
    Object* object = find();
    if (!object) throw DriveError(fmt::format("{} is not visible", what));
    const Object* cover = Input::ObjectAt(screen::BoundsOf(object).Center());
    throw DriveError(fmt::format("{} cannot be tapped: a tap there lands on \"{}\"", what, screen::PathOf(cover)));
}

// Makes one drag that should bring the object nearer the middle of its list or, without a list, of
// the screen. Returns false when dragging cannot help, and the caller waits instead.
bool Driver::DragToward(Object* object) {
    const Vec2 center = screen::BoundsOf(object).Center();
    // The search starts at the parent, so that an object which clips its own children is not taken
    // for the list it lies in.
    const Object* list = FindAbove(object->Parent(), &Object::Clips);
    const Rect view = list ? list->ToScreen().Bounds(list->LocalRect()) : wholeScreen;
    // Drags within a list start at the view's centre, so this limit keeps their end between 22%
    // and 78% of its size. In a view from 0 to 1000, an object at 1400 needs a pull of -900, cut
    // to -280; if the list follows the pointer, two drags bring it to 1120 and then 840, inside
    // the view.
    const Vec2 reach = view.Size() * 0.28f;
    const Vec2 pull = glm::clamp(view.Center() - center, -reach, reach);
    if (list) {
        // The centre is already in view, so something else blocks the tap and scrolling would not
        // clear it.
        if (view.Contains(center)) return false;
        // An object outside in both directions is brought in sideways first, and up or down by a
        // later drag.
        const bool sideways = center.x < view.min.x || center.x > view.max.x;
        Drag(view.Center(), view.Center() + (sideways ? Vec2{pull.x, 0} : Vec2{0, pull.y}));
        return true;
    }
    const std::optional<Vec2> grip = FreeMapPoint();
    // Objects fixed to the screen do not move with the map, and one this close to the middle gains
    // little from a drag.
    if (FindAbove(object, &Object::IsScreen) || !grip || glm::length(pull) < 100) return false;
    Drag(*grip, *grip + pull);
    return true;
}

void Driver::Tap(Vec2 point) {
    // Injected without running a frame, so press and release both reach the game in the single
    // frame that Send runs.
    device.Inject({.type = EventType::PointerDown, .position = point});
    Send({.type = EventType::PointerUp, .position = point});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // Takes 20 frames in all: 1 for the press, 8 moves, 10 at rest and 1 for the release.
    Send({.type = EventType::PointerDown, .position = from});
    for (int i = 1; i <= dragFrames; ++i) {
        Send({.type = EventType::PointerMove, .position = glm::mix(from, to, static_cast<float>(i) / dragFrames)});
    }
    RunFrames(holdFrames);
    Send({.type = EventType::PointerUp, .position = to});
}

void Driver::Zoom(Vec2 point, float factor) {
    Send({.type = EventType::Zoom, .position = point, .zoom = factor});
}

void Driver::Type(std::string_view text) {
    if (!device.IsTextInputOn()) throw DriveError("no input field has the keyboard");
    while (!text.empty()) {
        // Splits the text at keys: "ab\nc" is sent as the text "ab", Enter, then the text "c".
        // Without a further key, min turns npos into the rest of the text.
        const std::size_t length = std::min(text.find_first_of("\n\b"), text.size());
        if (length > 0) {
            Send({.type = EventType::Text, .text = std::string(text.substr(0, length))});
        } else {
            Send(
                {.type = EventType::Key, .key = text[0] == '\n' ? device::EditKey::Enter : device::EditKey::Backspace});
        }
        // A key has length 0 here but takes up one character; removing none would loop for ever.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

void Driver::Back() {
    Send({.type = EventType::Back});
}

void Driver::PassIntro() {
    for (const char* id :
         {"acceptPolicyBtn", "euToggle", "acceptRegion", "skipBtn", "storyNextBtn", "storyNextBtn", "storyNextBtn"}) {
        // Tap alone gives up after reachSeconds, so the wait for each step of the intro has a
        // limit of its own.
        UntilVisible(id);
        Tap(id);
    }
    UntilGone("lockInputTut");
}

void Driver::Away(double seconds) {
    Send({.type = EventType::Background});
    // Jumps the clock without running the frames between. The frame in Send before it lets the
    // game go to the background at the old time.
    device.Advance(seconds);
    // The embedded server's clock follows the polls, and must have moved before the game asks it the time.
    Online().Poll(device.Seconds());
    Send({.type = EventType::Foreground});
}

void Driver::Send(device::InputEvent event) {
    device.Inject(std::move(event));
    RunFrames();
}

Object* Driver::TryFind(std::string_view id) const {
    const std::vector<Object*> matches = screen::Matches(id);
    if (matches.empty()) return nullptr;
    // A single match is returned untested, even if covered. Of several, the first that can be
    // tapped wins, or else the first of all, so callers must still check for a tap point.
    const auto reachable = matches.size() == 1 ? matches.end() : std::ranges::find_if(matches, [](Object* match) {
        return screen::TapPoint(match).has_value();
    });
    return reachable == matches.end() ? matches.front() : *reachable;
}

bool Driver::CanTap(std::string_view id) const {
    Object* object = TryFind(id);
    return object && screen::TapPoint(object);
}

std::string Driver::TextOf(std::string_view id) const {
    Object* object = TryFind(id);
    if (!object) throw DriveError(fmt::format("{} is not visible", id));
    return screen::TextOf(object);
}

std::string Driver::List() const {
    std::string lines = fmt::format("scene {}\n", SceneTree::CurrentName());
    const auto add = [&](std::string_view kind, Object* object, Vec2 place) {
        lines += fmt::format("{} {} ({:.0f} {:.0f}) \"{}\"\n", kind, screen::PathOf(object), place.x, place.y,
                             screen::TextOf(object));
    };
    for (Object* object : screen::Tappables()) {
        if (const auto point = screen::TapPoint(object)) add("tap ", object, *point);
    }
    for (const Text* text : SceneTree::Root()->GetAll<Text>()) {
        if (!text->IsActive() || text->GetText().empty()) continue;
        const Vec2 place = screen::BoundsOf(text->GetObject()).Center();
        // Text centred off the screen is left out, such as rows scrolled far out of a list.
        if (wholeScreen.Contains(place)) add("text", text->GetObject(), place);
    }
    return lines;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // Draws without a Step, so the picture shows the state after the last frame and game time does
    // not move.
    device.SaveScreenshot(GetEngine().Draw(), file);
}

std::chrono::sys_seconds Driver::Now() const {
    // The cast drops the fraction: 90.9 seconds after 12:00:00 gives 12:01:30.
    return startTime + std::chrono::seconds(static_cast<std::int64_t>(device.Seconds()));
}

}  // namespace gw
