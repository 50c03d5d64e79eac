/*
 * Loads one language's table from JSON into a map of categories, each a map from key to word, and
 * answers lookups from it. LoadLanguage replaces the whole map, stores the choice in the player's
 * preferences and raises OnChangeLanguage, on which the text controls translate their words again.
 * Translate is the forgiving lookup for display, while GetWord reports a missing word as nothing.
 */
#include "core/language/language_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/json_helper.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_data.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

constexpr std::string_view fallbackLanguage = "English";

/// In one pass, so that an insert may itself hold "_".
std::optional<std::string> FillPlaceholders(std::string_view word, std::span<const std::string> inserts) {
    // The counts must agree before any filling. For "_0 of _1" with "3" and "5", the loop appends
    // "3", then " of 5", and cuts each mark and its digit off the front, giving "3 of 5".
    if (std::ranges::count(word, '_') != std::ssize(inserts)) return std::nullopt;
    std::string filled;
    for (std::size_t mark; (mark = word.find('_')) != std::string_view::npos; word.remove_prefix(mark + 2)) {
        // A mark at the very end has no digit and takes a number that the next line refuses. A
        // character below '0' wraps to a huge unsigned number and is refused too.
        const std::size_t number = mark + 1 < word.size() ? word[mark + 1] - '0' : inserts.size();
        if (number >= inserts.size()) return std::nullopt;
        filled.append(word.substr(0, mark)).append(inserts[number]);
    }
    return filled.append(word);
}

}  // namespace

void LanguageManager::OnStart() {
    LoadLanguage(PlayerPrefsManager::Language());
}

void LanguageManager::LoadLanguage(std::string_view languageName) {
    LanguageData table;
    try {
        // Loaded before the old words are cleared, so a failed load leaves them in place.
        table = LoadLanguageLocal(languageName);
    } catch (const DataError& error) {
        // Ends the recursion: if the fallback itself cannot be loaded, the error goes to the
        // caller.
        if (languageName == fallbackLanguage) throw;
        DebugManager::LogError(error.what());
        return LoadLanguage(fallbackLanguage);
    }
    Instance->categories.clear();
    for (CategoryData& category : table.listCategory) {
        Words& words = Instance->categories[category.categoryName];
        // emplace keeps the first of two equal keys, and categories that share a name are merged.
        for (Word& word : category.listWord) words.emplace(std::move(word.key), std::move(word.content));
    }
    PlayerPrefsManager::SetLanguage(std::string(languageName));
    // Must precede the event, because the controls ignore a rebuild while this is false.
    isLanguageReady = true;
    OnChangeLanguage.Raise();
}

LanguageData LanguageManager::LoadLanguageLocal(std::string_view languageName) {
    const auto listed = std::ranges::find(listLanguage, languageName);
    Require(listed != listLanguage.end(), "the language is not listed");
    // The place in the list is part of the file name: English, at index 3, is "03.English".
    // Reordering the list would break the paths.
    const std::string path = fmt::format("Data/Language/{:02}.{}", listed - listLanguage.begin(), languageName);
    return JsonHelper::LoadJson<LanguageData>(Engine::GetDevice().AssetsFolder() / path);
}

std::optional<std::string> LanguageManager::GetWord(std::string_view category, std::string_view key) {
    const auto words = Instance->categories.find(category);
    if (words == Instance->categories.end()) return std::nullopt;
    const auto word = words->second.find(key);
    return word == words->second.end() ? std::nullopt : std::optional(word->second);
}

std::optional<std::string> LanguageManager::GetWord(std::string_view category, std::string_view key,
                                                    std::span<const std::string> listInsert) {
    const std::optional<std::string> word = GetWord(category, key);
    return word ? FillPlaceholders(*word, listInsert) : std::nullopt;
}

std::string LanguageManager::Translate(const TextData& text) {
    const std::optional<std::string> word = GetWord(text.category, text.key);
    return word ? FillPlaceholders(*word, text.listSt).value_or(*word) : "can not find this text";
}

void LanguageManager::SetTipText(ChangeTextLanguageControl* text) {
    // The word has to be set first, since SetText drops appended texts.
    text->SetText({"tip", "tip"});
    text->AddText({"tip", "tip 0"});
}

}  // namespace gw
