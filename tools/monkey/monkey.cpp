/*
 * Plays random actions through the driver, drawing its choices from one dice so that a seed gives
 * the same play again. Act either types or picks a habit by weight. FindWayHome and RunErrand are
 * meant to be called between actions, in that order, since the errands begin on the home map. The
 * last tap and the length of an outage carry over from one action to the next.
 */
#include "monkey/monkey.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/scenes/load_scene_manager.hpp"
#include "driver/screen_query.hpp"
#include "driver/script.hpp"
#include "monkey/inspection.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {
namespace {

using EventType = device::InputEvent::Type;

const Rect wholeScreen{{0, 0}, screenSize};
// The zero stands twice, so in 2 draws out of 9 no further frame follows the action.
constexpr int pauseFrames[] = {0, 0, 1, 2, 4, 8, 12, 20, 30};
// Ranges from no time at all through an hour to one, nine and 400 days.
constexpr double awaySeconds[] = {0, 1, 12, 70, 200, 3600, 86'400, 9 * 86'400, 400 * 86'400};
constexpr int longestOutageActions = 25;
/// Longer than a hunt, which cannot be left once it has begun.
constexpr double wayHomeSeconds = 400;

// Includes line breaks, erasing, a number one below the least 32-bit integer, an unclosed tag,
// placeholders, right-to-left text, combining marks and 600 letters in a row.
const std::string texts[] = {
    "miner",
    "gold-dust",
    "WELCOME",
    "\n",
    "\b\b\b\b\b\b\b\b",
    "   ",
    "hello there\n",
    "-2147483649",
    "<color=#ff0000>red</color><color=",
    "{} {0} %s %n _0 _1",
    R"("'\/..$#[]&;)",
    "Zoë ñ ß 金矿 🙂 \u202eمرحبا e\u0301\u0301",
    std::string(600, 'W'),
};

/// What leads out of each scene and through the intro, the most direct first.
constexpr std::string_view exits[] = {"victoryExitBtn", "defeatExitBtn", "endExitBtn", "betExitBtn", "startExitBtn",
                                      "homeBtn",        "guestLoginBtn", "skipBtn",    "nextBtn",    "pauseBtn"};

/// Lines of a driver's script.
using Errand = std::vector<std::string_view>;

// The waits give each tap's result time to appear. An "until" with a 4 gives up after four
// seconds, which ends the errand.
const Errand toBattle{"tap fastMenuBtn",        "wait 0.5", "tap fastWorldMapBtn", "until openSearchPanelBtn 4",
                      "tap openSearchPanelBtn", "wait 0.5", "tap searchBtn",       "wait 2",
                      "tap 621 1104",           "wait 0.5", "tap attackBtn",       "until spawnSoldierBtn 4"};
// The way to battle fills three of the eleven entries, so an even draw takes it 3 times in 11.
const Errand errands[] = {
    toBattle,
    toBattle,
    toBattle,
    {"tap fastMenuBtn", "wait 0.5", "tap fastWorldMapBtn", "wait 2"},
    {"tap quickMissionBg", "wait 1"},
    {"tap Barrack/body", "wait 0.5", "tap tankTab", "tap tank1"},
    {"tap MainBuilding/body"},
    {"tap factory0/body", "wait 0.5", "tap tierBtn"},
    {"tap TechCenter/body"},
    {"tap Survivor/body"},
    {"tap House/marker"},
};

}  // namespace

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit habits[] = {
        {660, &Monkey::TapSomething}, {70, &Monkey::TapAnywhere}, {90, &Monkey::TapAgain}, {15, &Monkey::Hold},
        {70, &Monkey::Drag},          {15, &Monkey::Zoom},        {45, &Monkey::Back},     {15, &Monkey::Linger},
        {15, &Monkey::GoAway},        {5, &Monkey::CutServices}};
    // Has to equal the sum of the weights. If it were larger, a high roll would run past the end
    // of the table; if smaller, the last habits would lose their share.
    constexpr int totalWeight = 1000;

    // Counts the outage in actions, not in time. One of a single action ends at the start of the
    // next Act.
    if (outageActionsLeft > 0 && --outageActionsLeft == 0) RestoreServices();
    // While a field has the keyboard, two actions in three type and skip the pause below. The
    // others go on to a habit, which may leave the field.
    if (driver.GetDevice().IsTextInputOn() && !dice.OneIn(3)) return Type();
    const Habit* habit = habits;
    // Takes weights off the roll until the rest fits a habit. A roll of 700 less 660 leaves 40,
    // which is below 70 and gives TapAnywhere.
    for (int roll = dice.Below(totalWeight); roll >= habit->weight; ++habit) roll -= habit->weight;
    (this->*habit->act)();
    driver.RunFrames(dice.Pick(pauseFrames));
}

void Monkey::TapSomething() {
    const std::optional<Vec2> point = FindTarget();
    point ? Tap(*point) : TapAnywhere();
}

std::optional<Vec2> Monkey::FindTarget() {
    std::vector<Object*> targets = screen::Tappables();
    // Looking under a dialog is slow and finds nothing.
    if (const DialogBase* dialog = Dialog::Instance ? Dialog::TopDialog() : nullptr; dialog && !dice.OneIn(10)) {
        // One time in ten this filter is left out and the whole screen is considered.
        std::erase_if(targets, [dialog](Object* target) { return !target->IsWithin(dialog->GetObject()); });
    }
    while (!targets.empty()) {
        // The pick is swapped to the end and removed, so no entry is tried twice and the loop ends
        // when none is left.
        std::swap(targets[dice.Below(targets.size())], targets.back());
        Object* target = targets.back();
        targets.pop_back();
        const Rect bounds = screen::BoundsOf(target).Intersect(wholeScreen);
        if (bounds.IsEmpty()) continue;
        // Halfway between the centre and a random point, which keeps to the middle half: between
        // 25 and 75 on a width of 100 from 0.
        const Vec2 point = glm::mix(bounds.Center(), dice.Within(bounds), 0.5f);
        // Passes over a target when the press would go to something else at that point, such as an
        // object in front of it.
        if (Input::PressTargetAt(point) == target) return point;
    }
    return std::nullopt;
}

void Monkey::Tap(Vec2 point) {
    // Where PressTargetAt gives null, PathOf returns an empty path.
    if (isTraced)
        Trace(fmt::format("tap {:.0f} {:.0f} {}", point.x, point.y, screen::PathOf(Input::PressTargetAt(point))));
    lastTap = point;
    driver.Tap(point);
}

void Monkey::TapAnywhere() {
    Tap(dice.Within(wholeScreen));
}

void Monkey::TapAgain() {
    for (int taps = 1 + dice.Below(3); taps > 0; --taps) Tap(lastTap);
}

void Monkey::Hold() {
    const Vec2 point = FindTarget().value_or(lastTap);
    Trace(fmt::format("hold {:.0f} {:.0f}", point.x, point.y));
    driver.Send({.type = EventType::PointerDown, .position = point});
    driver.Wait(dice.Between(0, 1.5f));
    // One hold in three is interrupted before the release, by Back or by an absence with equal
    // chances.
    if (dice.OneIn(3)) dice.OneIn(2) ? Back() : GoAway();
    driver.Send({.type = EventType::PointerUp, .position = point});
}

void Monkey::Drag() {
    const Vec2 anywhere = dice.Within(wholeScreen);
    const Vec2 from = dice.OneIn(3) ? FindTarget().value_or(anywhere) : anywhere;
    // Reaches a tenth of the screen beyond each edge, so a drag may end outside it.
    const Vec2 to = dice.Within({screenSize * -0.1f, screenSize * 1.1f});
    Trace(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    if (dice.OneIn(2)) return driver.Drag(from, to);
    // A flick, which leaves the map or the list gliding.
    driver.Send({.type = EventType::PointerDown, .position = from});
    driver.Send({.type = EventType::PointerMove, .position = (from + to) / 2.0f});
    driver.Send({.type = EventType::PointerMove, .position = to});
    driver.Send({.type = EventType::PointerUp, .position = to});
}

void Monkey::Zoom() {
    const float factor = dice.Between(0.3f, 2);
    Trace(fmt::format("zoom {}", factor));
    driver.Zoom(dice.Within(wholeScreen), factor);
}

void Monkey::Back() {
    Trace("back");
    driver.Back();
}

void Monkey::Type() {
    if (dice.OneIn(4)) {
        // Below leaves out its limit, so the 1 is added to let Enter be drawn too.
        const auto key = static_cast<device::EditKey>(dice.Below(static_cast<int>(device::EditKey::Enter) + 1));
        Trace(fmt::format("key {}", static_cast<int>(key)));
        return driver.Send({.type = EventType::Key, .key = key});
    }
    const std::string& text = dice.Pick(texts);
    Trace(fmt::format("type {:?}", text));
    driver.Type(text);
}

void Monkey::Linger() {
    const float seconds = dice.Between(1, ActiveScene() == SceneName::BattleField ? 20 : 5);
    Trace(fmt::format("wait {}", seconds));
    driver.Wait(seconds);
}

void Monkey::GoAway() {
    const double seconds = dice.Pick(awaySeconds);
    Trace(fmt::format("away {}", seconds));
    driver.Away(seconds);
}

void Monkey::CutServices() {
    Trace("services off");
    Online().Embedded()->SetRunning(false);
    // Between 1 and 25 actions. Act counts them down, and FindWayHome ends the outage early.
    outageActionsLeft = 1 + dice.Below(longestOutageActions);
}

void Monkey::RestoreServices() {
    Trace("services on");
    Online().Embedded()->SetRunning(true);
    outageActionsLeft = 0;
}

void Monkey::FindWayHome() {
    Trace("find the way home");
    // Only Act counts an outage down, and it does not run during this search, so the services
    // would stay off throughout.
    if (outageActionsLeft > 0) RestoreServices();
    const double deadline = driver.GetDevice().Seconds() + wayHomeSeconds;
    while (!driver.GetEngine().HasQuit() && !CanPanHome()) {
        if (driver.GetDevice().Seconds() > deadline) throw DriveError("there is no way home from this screen");
        StepTowardHome();
        // Moves the virtual clock on even if the step did nothing. The 400 seconds are thus used
        // up after at most about 800 turns.
        driver.Wait(0.5f);
    }
}

void Monkey::RunErrand() {
    // An errand may ask for something that this player cannot reach. Such a DriveError only ends
    // the errand, while other exceptions still end the run.
    try {
        for (const std::string_view line : dice.Pick(errands)) {
            Trace(line);
            RunCommand(driver, line);
        }
    } catch (const DriveError& obstacle) {
        Trace(obstacle.what());
        // RunCommand reports a missing word as a DriveError too, which the catch has just taken.
        // Checking again lets that one through.
        CheckWords();
    }
}

// Tests by trying: in a loaded main menu, with no screen object under the grip, a camera at rest
// has to move when the map is dragged. A success therefore leaves the map shifted.
bool Monkey::CanPanHome() {
    if (ActiveScene() != SceneName::MainMenu || LoadSceneManager::IsLoading()) return false;
    const Vec2 grip = screenSize * dice.Within({{0.4f, 0.4f}, {0.6f, 0.6f}});
    for (const Object* hit = Input::ObjectAt(grip); hit; hit = hit->Parent()) {
        if (hit->IsScreen()) return false;
    }
    // Held by a handle and tested again after frames have run, since the camera may be gone by
    // then.
    const Handle<Object> camera = CameraController::Instance->GetObject();
    const Vec2 start = camera->WorldPosition();
    driver.RunFrames(2);
    // A camera that moves by itself proves nothing.
    if (!camera || camera->WorldPosition() != start) return false;
    // The direction is drawn anew on each call, so a camera that is stopped by an edge of the map
    // can move on a later try.
    driver.Drag(grip, grip + Vec2{dice.OneIn(2) ? 200 : -200, dice.OneIn(2) ? 200 : -200});
    return camera && camera->WorldPosition() != start;
}

void Monkey::StepTowardHome() {
    // Gives false if the button is not visible or no point of it can be reached, so that the
    // caller can try the next one.
    const auto tryTap = [this](std::string_view id) {
        Object* button = driver.TryFind(id);
        const std::optional<Vec2> point = button ? screen::TapPoint(button) : std::nullopt;
        if (point) Tap(*point);
        return point.has_value();
    };
    // Guides and questions want a tap that no list could name.
    if (dice.OneIn(4)) return TapSomething();
    if (ActiveScene() != SceneName::MainMenu && tryTap("messageBox/mainBtn")) return;
    // Stops at the first exit that takes a tap, so the order of the list is its priority. Back is
    // left for when none does.
    if (!std::ranges::any_of(exits, tryTap)) Back();
}

void Monkey::Trace(std::string_view action) const {
    if (isTraced) fmt::print(stderr, "{:>7} {}: {}\n", Time::frame, SceneTree::CurrentName(), action);
}

}  // namespace gw
