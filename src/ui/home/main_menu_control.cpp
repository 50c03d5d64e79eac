/*
 * Counts arrivals at the home scene, then raises its setup events in a fixed order, ending with
 * the tutorial's on the first visit and `OnInitScene` on later ones.
 */
#include "ui/home/main_menu_control.hpp"

#include "core/app/game_controller.hpp"

namespace gw {

bool MainMenuControl::IsFirstVisit() {
    return GameController::timesAtMainMenuScene == 1;
}

void MainMenuControl::OnCreate() {
    ++GameController::timesAtMainMenuScene;
}

void MainMenuControl::OnStart() {
    OnTechAndConstructorEffect.Raise();
    AfterTechsAndConstructorEffectSetup.Raise();
    SetUpAllFactories.Raise();
    if (IsFirstVisit()) return OnStartTutorial.Raise();
    OnInitScene.Raise(false);
}

}  // namespace gw
