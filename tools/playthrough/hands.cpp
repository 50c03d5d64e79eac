/*
 * Turns the bot's wishes into taps, drags and back presses on the driver, with a pause after each
 * tap or back press. Popups are read for a moment and then dismissed; CloseAll repeats this and
 * backs out of panels until none is open, and GoHome builds on it to walk from the battle to the
 * world map and on to the main menu. Loops that press back are bounded and throw a DriveError when
 * a window will not close.
 */
#include "playthrough/hands.hpp"

#include "army/barrack/get_army_panel.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "driver/screen_query.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "playthrough/facts.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/input/block_canvas.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw::bot {
namespace {

constexpr int maxBackPresses = 60;

bool IsPopupShown() {
    return GetCardPanel::IsShown() || GetArmyPanel::IsShown() || Dialog::IsOpenDialog();
}

}  // namespace

float Hands::Draw(float least, float most) {
    // Equal bounds take no number from the generator, so a manner with fixed pauses leaves the
    // random sequence untouched.
    return least == most ? least : std::uniform_real_distribution(least, most)(random);
}

void Hands::Pause() {
    driver.Wait(Draw(manner.tapLeast, manner.tapMost));
}

void Hands::PauseInBattle() {
    driver.Wait(Draw(manner.moveLeast, manner.moveMost));
}

bool Hands::CanSpareDiamonds(double price) const {
    return Owned(CurrencyType::diamond) >= price + manner.diamondReserve;
}

void Hands::Tap(std::string_view id) {
    driver.Tap(id);
    Pause();
}

void Hands::Tap(Object* object) {
    driver.Tap(object);
    Pause();
}

void Hands::Back() {
    driver.Back();
    Pause();
}

void Hands::Slide(std::string_view id, int value, std::string_view lessBtn, std::string_view moreBtn) {
    driver.Until([&] { return driver.CanTap(id); }, id);
    Pause();
    const Slider& slider = *driver.TryFind(id)->Get<Slider>();
    const Rect track = screen::BoundsOf(slider.GetObject());
    // The share counts from zero: value 5 of a maximum of 20 is 0.25, which on a track 200 wide
    // starting at x 100 drags the knob to x 150.
    const float share = static_cast<float>(value) / slider.Max();
    driver.Drag(track.Center(), {track.min.x + track.Size().x * share, track.Center().y});
    // The drag may land beside the value. If the knob stops at 4 when 5 is wanted, one tap on
    // moreBtn follows; at 7, two on lessBtn.
    const int steps = value - static_cast<int>(slider.Value());
    for (int step = 0; step < std::abs(steps); ++step) Tap(steps > 0 ? moreBtn : lessBtn);
}

bool Hands::DismissPopup() {
    if (!IsPopupShown()) return false;
    driver.Wait(manner.readSeconds);
    // The popup may have gone by itself during the wait, and a back press would then hit whatever
    // is behind it.
    if (IsPopupShown()) Back();
    return true;
}

void Hands::DismissPopups() {
    for (int presses = 0; DismissPopup(); ++presses) {
        if (presses > maxBackPresses) throw DriveError("the back key does not close this window");
    }
}

void Hands::UntilInputIsFree() {
    driver.Until([] { return !BlockCanvas::IsBlocking() && !LoadSceneManager::IsLoading(); }, "the game to take input");
}

void Hands::CloseAll() {
    for (int presses = 0; presses < maxBackPresses; ++presses) {
        UntilInputIsFree();
        // Popups go first because they lie in front of the panels. Each round starts by waiting
        // for input again, as closing one thing can start a transition or bring up another.
        if (DismissPopup()) continue;
        if (!BotViewPanel::IsOpen() && !FullSizePanelManager::IsAnyOpen()) return;
        Back();
    }
    throw DriveError("the back key does not lead out of this screen");
}

void Hands::GoHome() {
    CloseAll();
    if (SceneTree::CurrentName() == "BattleField") {
        const auto wayOut = [this]() -> std::string_view {
            // The result buttons come before the pause button, so a finished battle is left by its
            // result and only a running one through the pause.
            for (const char* id : {"victoryExitBtn", "defeatExitBtn", "pauseBtn"}) {
                if (driver.CanTap(id)) return id;
            }
            return {};
        };
        driver.Until([&] { return !wayOut().empty(); }, "a way out of the battle");
        Tap(wayOut());
        if (Dialog::IsOpenDialog()) Tap("mainBtn");
        driver.UntilScene("WorldMap");
    }
    // Not an else branch: leaving a battle leads to the world map, and the way home goes on from
    // there.
    if (SceneTree::CurrentName() == "WorldMap") {
        Tap("backBtn");
        driver.UntilScene("MainMenu");
        driver.Wait(1);
        // Arriving home can bring up new popups, so the screen is cleared once more after a
        // second.
        CloseAll();
    }
}

}  // namespace gw::bot
