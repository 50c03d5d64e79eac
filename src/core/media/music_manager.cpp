/*
 * Plays named sounds and numbered tracks through the device's mixers, and runs the endless
 * playlists of the home, battle and hunt scenes as tasks. A scene event starts a playlist, the
 * playlist calls PlayMusic, and the clip length that PlayMusic returns is the time the playlist
 * waits. Leaving a scene stops the voices and the tasks together. Volumes are stored as fractions
 * and become decibels just before they reach a mixer.
 */
#include "core/media/music_manager.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "army/battle/battle_field_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

// A floor rather than 0, because the logarithm of 0 is minus infinity. It comes out as -60 dB.
constexpr float silentVolume = 0.001f;
constexpr float battleGapSeconds = 10;
constexpr float huntGapSeconds = 3;
constexpr std::string_view homeAmbience = "vedio_bg_1";

device::Audio& Audio() {
    return Engine::GetDevice().GetAudio();
}

std::string SoundClip(std::string_view name) {
    return fmt::format("sounds/{}.ogg", name);
}

}  // namespace

void MusicManager::OnCreate() {
    LoadSceneManager::BeforeExitScene.Subscribe(this, &MusicManager::OnOutScene);
    MainMenuControl::OnInitScene.Subscribe(this, PlayBgMusic);
    BattleFieldControl::OnStartGame.Subscribe(this, PlayBattleBgMusic);
    ZombieHuntSceneControl::OnInitGame.Subscribe(this, PlaySniperPvPBgMusic);
    SetMuted(false);
}

TaskHandle MusicManager::PlaySound(std::string_view name, SoundOptions options) {
    const std::string clip = SoundClip(name);
    // A name already in the list passed the clip check when it was added, so the check is skipped.
    if (!Instance->listCurrentSound.contains(name) && !Audio().HasClip(clip)) {
        DebugManager::Log(fmt::format("cannot find sound to play {}", name));
        return {};
    }
    // Must come before the lookup below: it empties the list, which would leave the `voice`
    // reference dangling.
    if (options.stopOther) StopAllCurrentSound();
    device::VoiceId& voice = Instance->listCurrentSound[std::string(name)];
    if (!options.ignoreIfPlaying || !Audio().IsPlaying(voice)) {
        Audio().Stop(voice);
        voice = Audio().Play(clip, device::Mixer::Sound, {.loop = options.loop});
    }
    // The wait is the full clip length from this call, even if the sound was already under way and
    // went on undisturbed.
    if (!options.onDone) return {};
    return Instance->StartTask(Master::WaitAndDoIE(Audio().ClipLength(clip), std::move(options.onDone)));
}

void MusicManager::StopSound(std::string_view name) {
    const auto sound = Instance->listCurrentSound.find(name);
    if (sound == Instance->listCurrentSound.end()) {
        return DebugManager::Log(fmt::format("cannot find sound to stop {}", name));
    }
    Audio().Stop(sound->second);
    Instance->listCurrentSound.erase(sound);
}

void MusicManager::StopAllCurrentSound() {
    for (const auto& [name, voice] : std::exchange(Instance->listCurrentSound, {})) Audio().Stop(voice);
}

float MusicManager::PlayMusic(int index, bool loop) {
    const std::string clip = fmt::format("music/{}.ogg", index);
    if (!Audio().HasClip(clip)) {
        DebugManager::Log(fmt::format("cannot find music to play {}", index));
        return 0;
    }
    Instance->currentMusic = Audio().Play(clip, device::Mixer::Music, {.loop = loop});
    return Audio().ClipLength(clip);
}

void MusicManager::StopAllCurrentMusic() {
    Audio().Stop(Instance->currentMusic);
}

void MusicManager::PlayBgMusic() {
    Instance->StartPlaylist(Instance->HomePlaylist());
}

void MusicManager::PlayBattleBgMusic() {
    Instance->StartPlaylist(Instance->BattlePlaylist(battleGapSeconds));
}

void MusicManager::PlaySniperPvPBgMusic() {
    Instance->StartPlaylist(Instance->BattlePlaylist(huntGapSeconds));
}

// Without the stop, two playlists would pick tracks in parallel. Only the task ends here; no voice
// is stopped.
void MusicManager::StartPlaylist(Task list) {
    playlist.Stop();
    playlist = StartTask(std::move(list));
}

// Ambience and music take turns: one ambience clip, a wait for its length, one random track, a
// wait for its length, and again.
Task MusicManager::HomePlaylist() {
    for (;;) {
        PlaySound(homeAmbience, {.ignoreIfPlaying = true});
        co_await RealSeconds(Audio().ClipLength(SoundClip(homeAmbience)));
        co_await RealSeconds(PlayMusic(randomMusicBg.Random()));
    }
}

Task MusicManager::BattlePlaylist(float firstGapSeconds) {
    // Only the first gap varies: a hunt waits 3 seconds before its first track and 10 before each
    // later one.
    for (float gap = firstGapSeconds;; gap = battleGapSeconds) {
        co_await RealSeconds(gap);
        co_await RealSeconds(PlayMusic(randomBattleMusicBg.Random()));
    }
}

void MusicManager::OnOutScene() {
    StopAllCurrentMusic();
    StopAllCurrentSound();
    // Ends the playlist, which would otherwise start its next track in the new scene, and the
    // pending waits for `onDone`.
    StopAllTasks();
}

void MusicManager::ChangeSoundVol(float value, bool saveValue) {
    Audio().SetVolume(device::Mixer::Sound, ToDecibels(value));
    if (saveValue) PlayerPrefsManager::SetSoundVol(value);
}

void MusicManager::ChangeMusicVol(float value, bool saveValue) {
    Audio().SetVolume(device::Mixer::Music, ToDecibels(value));
    if (saveValue) PlayerPrefsManager::SetMusicVol(value);
}

void MusicManager::SetMuted(bool muted) {
    // Passing false keeps the stored volumes untouched while muted, so that unmuting can read them
    // back.
    ChangeSoundVol(muted ? silentVolume : PlayerPrefsManager::SoundVol(), false);
    ChangeMusicVol(muted ? silentVolume : PlayerPrefsManager::MusicVol(), false);
}

// Full volume, 1, gives 0 dB, 0.5 gives about -6 dB, and 0.001 or less gives -60 dB.
float MusicManager::ToDecibels(float fraction) {
    return 20 * std::log10(std::max(fraction, silentVolume));
}

}  // namespace gw
