/*
 * Keeps a handful of settings in the device's preference store, each under its own text key.
 * Setters store what they are given unchanged, and the getters for volume and battle speed bring a
 * value into range on the way out, so a bad stored number is corrected at each read but stays in
 * the store. Nothing is cached here: each call goes to the store again.
 */
#include "core/save/player_prefs_manager.hpp"

#include <algorithm>

#include <strings.h>

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw::PlayerPrefsManager {
namespace {

constexpr auto soundVolKey = "sound vol";
constexpr auto musicVolKey = "music vol";
constexpr auto languageKey = "language";
constexpr auto battleSpeedKey = "battle speed";
constexpr auto levelSearchKey = "worldmap level search";
constexpr auto typeSearchKey = "worldmap type search";
constexpr float defaultVolume = 0.9f;

device::Preferences& Store() {
    return Engine::GetDevice().GetPreferences();
}

float Volume(const char* key) {
    return std::clamp(Store().GetFloat(key, defaultVolume), 0.0f, 1.0f);
}

// Each card type has its own entry, so type 3 is kept under "is auto run card 3". A change to this
// text would lose the choices already stored.
std::string AutoRunKey(int cardType) {
    return "is auto run card " + std::to_string(cardType);
}

}  // namespace

float SoundVol() {
    return Volume(soundVolKey);
}

void SetSoundVol(float value) {
    Store().SetFloat(soundVolKey, value);
}

float MusicVol() {
    return Volume(musicVolKey);
}

void SetMusicVol(float value) {
    Store().SetFloat(musicVolKey, value);
}

std::string Language() {
    return Store().GetText(languageKey, "English");
}

void SetLanguage(const std::string& name) {
    Store().SetText(languageKey, name);
}

bool IsAutoRunCard(int cardType) {
    // Only the text "False", in any letter case, turns auto run off. A missing entry counts as
    // "True", and so does any other text.
    return strcasecmp(Store().GetText(AutoRunKey(cardType), "True").c_str(), "False") != 0;
}

void SetAutoRunCard(int cardType, bool autoRun) {
    Store().SetText(AutoRunKey(cardType), autoRun ? "True" : "False");
}

float BattleSpeed() {
    // A damaged speed of 0 or less would freeze every battle.
    const float speed = Store().GetFloat(battleSpeedKey, 1);
    // A stored 3 reads as 2. NaN fails the comparison and reads as 1.
    return speed > 0 ? std::min(speed, 2.0f) : 1;
}

void SetBattleSpeed(float speed) {
    Store().SetFloat(battleSpeedKey, speed);
}

int WorldMapLevelSearch() {
    return Store().GetInt(levelSearchKey);
}

void SetWorldMapLevelSearch(int level) {
    Store().SetInt(levelSearchKey, level);
}

int WorldMapTypeSearch() {
    return Store().GetInt(typeSearchKey);
}

void SetWorldMapTypeSearch(int type) {
    Store().SetInt(typeSearchKey, type);
}

}  // namespace gw::PlayerPrefsManager
