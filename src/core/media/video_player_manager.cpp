/*
 * Shows one video at a time and mutes the game's sound and music meanwhile. Each start goes
 * through PlayVideo, which first calls StopPlayVideo, so the tasks, caption and story callback of
 * the previous video are finished before the new one is set up. A story runs two tasks side by
 * side: one shows the subtitles, the other stops the video after its length.
 */
#include "core/media/video_player_manager.hpp"

#include "core/data/json_helper.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render/video_view.hpp"

namespace gw {
namespace {

constexpr std::string_view introVideoUrl = "mp4/logo";
constexpr std::string_view storyVideoUrl = "mp4/story";
constexpr std::string_view storySubUrl = "mp4/sub story";
/// Above the loading panel.
constexpr int introOrder = 100;

}  // namespace

// One caption of the story: when it shows, and the language category and key of its text.
struct VideoPlayerManager::SubSentence {
    /// Seconds from the start of the video.
    int startTime = 0;
    int endTime = 0;
    std::string category;
    std::string key;

    static void Fields(auto& field) {
        field("startTime", &SubSentence::startTime);
        field("endTime", &SubSentence::endTime);
        field("category", &SubSentence::category);
        field("key", &SubSentence::key);
    }
};

struct VideoPlayerManager::ListSub {
    std::vector<SubSentence> listSub;

    static void Fields(auto& field) { field("listSub", &ListSub::listSub); }
};

void VideoPlayerManager::OnCreate() {
    videoRenderer = Find("videoRenderer");
    videoPlayer = Find<VideoView>("videoRenderer");
    subtitle = Find("subtitle");
    mainText = Find<ChangeTextLanguageControl>("mainText");
    skipBtn = Find("skipBtn");
    baseOrder = GetObject()->GetOrder().value_or(0);
    skipBtn->Get<Button>()->SetOnClick(this, StopPlayVideo);
}

void VideoPlayerManager::PlayIntroVideo() {
    Instance->PlayVideo(introVideoUrl, true, introOrder);
}

void VideoPlayerManager::PlayOfflineCover() {
    Instance->PlayVideo(introVideoUrl, true, 0);
    // Has to follow PlayVideo, which hides the subtitle on its way through StopPlayVideo.
    Instance->ShowSub("general", "loading");
}

void VideoPlayerManager::StoryVideo(Action onDone) {
    VideoPlayerManager& self = *Instance;
    const float length = self.PlayVideo(storyVideoUrl, false, 0);
    // Stored only after PlayVideo, whose call to StopPlayVideo would otherwise run this callback
    // at once.
    self.onStoryEnd = std::move(onDone);
    self.skipBtn->SetActive(true);
    auto subtitles = JsonHelper::LoadJson<ListSub>(Engine::GetDevice().AssetsFolder() / storySubUrl);
    self.StartTask(self.ShowListSub(std::move(subtitles.listSub)));
    // Ends the story the way the skip button does. A skip stops this timer with the other tasks,
    // so it cannot cut off a later video.
    self.StartTask(Master::WaitAndDoIE(length, StopPlayVideo));
}

void VideoPlayerManager::StopPlayVideo() {
    VideoPlayerManager& self = *Instance;
    self.StopAllTasks();
    self.videoPlayer->Stop();
    self.videoRenderer->SetActive(false);
    self.skipBtn->SetActive(false);
    self.subtitle->SetActive(false);
    MusicManager::SetMuted(false);
    // The member is emptied before the call, so a callback that starts another video, and so comes
    // back here, does not run twice.
    Call(std::exchange(self.onStoryEnd, {}));
}

float VideoPlayerManager::PlayVideo(std::string_view url, bool isLoop, int orderLayer) {
    StopPlayVideo();
    GetObject()->SetOrder(baseOrder + orderLayer);
    videoRenderer->SetActive(true);
    // Must follow StopPlayVideo, which unmutes. The video has its own mixer, set below from the
    // stored music volume, so it stays audible.
    MusicManager::SetMuted(true);
    const float volume = MusicManager::ToDecibels(PlayerPrefsManager::MusicVol());
    Engine::GetDevice().GetAudio().SetVolume(device::Mixer::Video, volume);
    return videoPlayer->Play(url, isLoop);
}

// Takes the list by value, since the task outlives the call that starts it. Sentences must be in
// time order without overlap: for 2 to 5 and 7 to 9 seconds, the waits are 2, 3, 2 and 2.
Task VideoPlayerManager::ShowListSub(std::vector<SubSentence> listSub) {
    int now = 0;
    for (const SubSentence& sentence : listSub) {
        co_await RealSeconds(static_cast<float>(sentence.startTime - now));
        ShowSub(sentence.category, sentence.key);
        co_await RealSeconds(static_cast<float>(sentence.endTime - sentence.startTime));
        subtitle->SetActive(false);
        now = sentence.endTime;
    }
}

void VideoPlayerManager::ShowSub(const std::string& category, const std::string& key) {
    mainText->SetText({category, key});
    subtitle->SetActive(true);
}

}  // namespace gw
