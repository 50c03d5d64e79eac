#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/toolbox/random_no_repeat.hpp"
#include "platform/device/audio.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

struct SoundOptions {
    bool loop = false;
    bool stopOther = false;
    /// Lets the sound go on undisturbed if it is playing, where it would otherwise start again.
    bool ignoreIfPlaying = false;
    /// After the clip's length, also of a loop. Dropped by a scene switch.
    Action onDone;
};

/// Plays sounds by name and music by track, and runs the playlists. Every scene switch silences it.
class MusicManager : public Singleton<MusicManager> {
public:
    /// Returns the wait for `onDone`. An unknown name is only logged.
    static TaskHandle PlaySound(std::string_view name, SoundOptions options = {});
    static void StopSound(std::string_view name);
    static void StopAllCurrentSound();
    static void PlayBuySound() { PlaySound("alliance_member_help"); }
    static void PlayRewardEffectSound() { PlaySound("sounds_rewards"); }

    /// Replaces the track that is playing. Returns its length in seconds, or 0 for an unknown one.
    static float PlayMusic(int index, bool loop = false);
    static void StopAllCurrentMusic();

    /// Each playlist replaces the one before.
    static void PlayBgMusic();
    static void PlayBattleBgMusic();
    static void PlaySniperPvPBgMusic();

    /// `value` is a fraction of full volume.
    static void ChangeSoundVol(float value, bool saveValue);
    static void ChangeMusicVol(float value, bool saveValue);
    /// Silences sound and music, or brings back their stored volumes.
    static void SetMuted(bool muted);
    static float ToDecibels(float fraction);

protected:
    void OnCreate() override;

private:
    void StartPlaylist(Task list);
    Task HomePlaylist();
    Task BattlePlaylist(float firstGapSeconds);
    void OnOutScene();

    std::map<std::string, device::VoiceId, std::less<>> listCurrentSound;
    device::VoiceId currentMusic = 0;
    TaskHandle playlist;
    RandomNoRepeat<int> randomMusicBg{std::vector{3, 4, 5, 6}};
    RandomNoRepeat<int> randomBattleMusicBg{std::vector{0, 1, 2, 6}};
};

}  // namespace gw
