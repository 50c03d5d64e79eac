#pragma once

#include <string>

/// The settings that belong to the device, not to the account: their keys, types and defaults.
namespace gw::PlayerPrefsManager {

/// Fractions of full volume.
float SoundVol();
void SetSoundVol(float value);
float MusicVol();
void SetMusicVol(float value);

std::string Language();
void SetLanguage(const std::string& name);

/// By the number of a `CardTechType`.
bool IsAutoRunCard(int cardType);
void SetAutoRunCard(int cardType, bool autoRun);

/// 1 or 2.
float BattleSpeed();
void SetBattleSpeed(float speed);

/// As stored: the reader holds them to its range.
int WorldMapLevelSearch();
void SetWorldMapLevelSearch(int level);
int WorldMapTypeSearch();
void SetWorldMapTypeSearch(int type);

}  // namespace gw::PlayerPrefsManager
