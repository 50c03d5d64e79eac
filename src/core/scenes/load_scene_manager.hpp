#pragma once

#include <deque>
#include <string>

#include "core/scenes/scene_name.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class PictureVisual;
class Text;

/// Which illustration the loading panel shows.
enum class LoadBackground { None, First, Second };

/// The one road from scene to scene, behind the loading panel.
class LoadSceneManager : public Singleton<LoadSceneManager> {
public:
    /// Once per switch, in this order. The old scene still stands during the first two.
    static inline Event<> BeforeExitScene;
    static inline Event<> OnMiddleLoadScene;
    static inline Event<> OnLoadSceneDone;

    /// The scene that the latest completed switch left.
    static inline SceneName LastScene = SceneName::FirstScene;

    /// A request for the scene that is already being loaded is ignored, and so is one on the way to the login;
    /// any other waits its turn.
    static void LoadScene(SceneName scene, LoadBackground background = LoadBackground::Second, bool isFade = true,
                          Action onDone = {});
    static SceneName CurrentScene() { return ActiveScene(); }
    /// From the request until the new scene has started.
    static bool IsLoading() { return !Instance->requests.empty(); }

    /// Shows the loading panel.
    static void SetBg(LoadBackground background);
    /// Hides it, unless a switch needs it.
    static void SetoffBg();
    /// Says that the server cannot be reached, and offers to exit.
    static void ShowNetworkPanel(bool show);
    /// Says, in that panel and for good, that the game must be installed again because this file is damaged.
    static void ShowDamagedFiles(std::string file);

protected:
    void OnCreate() override;

private:
    struct Request {
        SceneName scene;
        LoadBackground background;
        bool isFade;
        Action onDone;
    };

    Task Switch();
    void FinishSwitch();
    void AnimFadeIn();
    void AnimFadeOut();

    std::deque<Request> requests;
    Handle<Object> loadScenePanel;
    Handle<Object> type1;
    Handle<Object> type2;
    Handle<Object> networkPanel;
    Handle<PictureVisual> loadingEffect;
    /// Shown while the panel covers the screen, and not while it fades out.
    Handle<Text> versionText;
    TaskHandle effectCorou;
};

}  // namespace gw
