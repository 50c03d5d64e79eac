#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

class ChangeTextLanguageControl;
class VideoView;

/// Plays the full-screen videos, one at a time, with the game's own sound muted.
class VideoPlayerManager : public Singleton<VideoPlayerManager> {
public:
    /// The logo, looping over everything until it is stopped.
    static void PlayIntroVideo();
    /// The logo with a "loading" caption, looping until it is stopped.
    static void PlayOfflineCover();
    /// The story, with subtitles and a skip button. `onDone` runs exactly once, however it ends: watched, skipped,
    /// stopped or replaced.
    static void StoryVideo(Action onDone);
    static void StopPlayVideo();

protected:
    void OnCreate() override;

private:
    struct SubSentence;
    struct ListSub;

    /// Returns the video's length in seconds.
    float PlayVideo(std::string_view url, bool isLoop, int orderLayer);
    Task ShowListSub(std::vector<SubSentence> listSub);
    void ShowSub(const std::string& category, const std::string& key);

    Handle<Object> videoRenderer;
    Handle<VideoView> videoPlayer;
    Handle<Object> subtitle;
    Handle<ChangeTextLanguageControl> mainText;
    Handle<Object> skipBtn;
    /// The draw order that the layout gives; each video adds its own to it.
    int baseOrder = 0;
    Action onStoryEnd;
};

}  // namespace gw
