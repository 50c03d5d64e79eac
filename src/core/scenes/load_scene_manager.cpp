/*
 * Queues requests for scenes and works them off one at a time behind the loading panel.
 * `LoadScene` starts `Switch` when the queue was empty; `Switch` shows the panel, settles owed
 * rewards, raises the two leaving events and loads the scene, and the load's callback runs
 * `FinishSwitch`, which removes the request and starts the next. A request stays at the front for
 * its whole switch, so a queue with anything in it means that one is under way.
 */
#include "core/scenes/load_scene_manager.hpp"

#include "core/app/version.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/save/owed_reward.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

constexpr float fadeSeconds = 1;
constexpr float loadingFps = 24;

}  // namespace

void LoadSceneManager::OnCreate() {
    loadScenePanel = Find("loadScenePanel");
    type1 = Find("type1");
    type2 = Find("type2");
    networkPanel = Find("networkPanel");
    loadingEffect = Find<PictureVisual>("loadingEffect");
    Find<Button>("exitBtn")->SetOnClick(this, Engine::Quit);
    versionText = Find<Text>("versionText");
    versionText->SetText(appVersion);
}

void LoadSceneManager::LoadScene(SceneName scene, LoadBackground background, bool isFade, Action onDone) {
    auto& requests = Instance->requests;
    // Only the newest request is compared. With A loading and B waiting, another B is dropped
    // together with its `onDone`, but another A is queued again.
    if (!requests.empty() && requests.back().scene == scene) return;
    // The game that asks is over: it must not lead past the login into a scene without a player.
    if (!requests.empty() && requests.back().scene == SceneName::LoginScene) return;
    requests.push_back({scene, background, isFade, std::move(onDone)});
    // A size of 1 means that no switch was under way. Otherwise `FinishSwitch` gets to this
    // request in its turn.
    if (requests.size() == 1) Instance->StartTask(Instance->Switch());
}

Task LoadSceneManager::Switch() {
    SetBg(requests.front().background);
    if (requests.front().isFade) {
        AnimFadeIn();
        co_await RealSeconds(fadeSeconds);
    }
    // Read before the load, after which the active scene is the new one.
    const SceneName leaving = CurrentScene();
    OwedReward::SettleAll();
    BeforeExitScene.Raise();
    co_await NextFrame();
    // Again, for what the old scene came to owe in its last frame.
    OwedReward::SettleAll();
    OnMiddleLoadScene.Raise();
    LoadSceneDirectly(requests.front().scene, Guard([this, leaving] {
                          LastScene = leaving;
                          FinishSwitch();
                      }));
}

void LoadSceneManager::FinishSwitch() {
    // Moved out first, because the pop destroys the request that holds it.
    const Action onDone = std::move(requests.front().onDone);
    requests.pop_front();
    // Noted before the listeners run. A request that they add to an empty queue starts its own
    // `Switch`, and a test made after them would start a second one for the same request.
    const bool isAnotherWaiting = !requests.empty();
    // Before the listeners, since one of them may ask for the next switch, which takes the panel back.
    AnimFadeOut();
    OnLoadSceneDone.Raise();
    Call(onDone);
    if (isAnotherWaiting) StartTask(Switch());
}

void LoadSceneManager::AnimFadeIn() {
    for (Visual* visual : loadScenePanel->GetAll<Visual>()) {
        visual->SetColor(Color::Hex(0x000000));
        TweenManager::TweenColor(visual, Color{}, fadeSeconds);
    }
}

void LoadSceneManager::AnimFadeOut() {
    // The scene's own bar may stand where the version does, and the two would show through each other.
    versionText->SetActive(false);
    TweenManager::TweenOpacity(loadScenePanel, 0, fadeSeconds).OnComplete(SetoffBg);
}

void LoadSceneManager::SetBg(LoadBackground background) {
    LoadSceneManager& self = *Instance;
    // Ends a fade still running on the panel, which would otherwise go on lowering the opacity set
    // next.
    Tween::KillAll(self.loadScenePanel);
    self.loadScenePanel->SetOpacity(1);
    self.loadScenePanel->SetActive(true);
    self.versionText->SetActive(true);
    self.type1->SetActive(background == LoadBackground::First);
    self.type2->SetActive(background == LoadBackground::Second);
    // The animation loops until it is stopped, so a second call must not start another on the same
    // picture.
    if (self.effectCorou.IsRunning()) return;
    self.effectCorou = self.StartTask(
        Master::PlayAnimationFPS(self.loadingEffect, LoadFrames("attention/loading"), loadingFps, {.isLoop = true}));
}

void LoadSceneManager::SetoffBg() {
    if (IsLoading()) return;
    Instance->loadScenePanel->SetActive(false);
    Instance->effectCorou.Stop();
}

void LoadSceneManager::ShowNetworkPanel(bool show) {
    Instance->networkPanel->SetActive(show);
}

void LoadSceneManager::ShowDamagedFiles(std::string file) {
    ShowNetworkPanel(true);
    Instance->Find("unreachableText")->SetActive(false);
    auto* damaged = Instance->Find<ChangeTextLanguageControl>("damagedText");
    damaged->SetText({"general", "files damaged", {std::move(file)}});
    damaged->SetActive(true);
}

}  // namespace gw
