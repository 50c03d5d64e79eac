#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/language/text_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class ChangeTextLanguageControl;
struct LanguageData;

/// Holds the chosen language's table and answers for its words.
class LanguageManager : public Singleton<LanguageManager> {
public:
    /// After every load.
    static inline Event<> OnChangeLanguage;
    static inline bool isLanguageReady = false;

    /// A language's index is the number of its table.
    static constexpr std::array<std::string_view, 13> listLanguage{
        "Spanish", "French",  "Italian", "English",   "Portuguese", "Russian", "Polish",
        "Dutch",   "Turkish", "Swedish", "Ukrainian", "Indonesian", "German"};
    static constexpr std::array<std::string_view, 13> listRealName{
        "Español",    "Français", "Italiano", "English",    "Português", "Русский", "Polski",
        "Nederlands", "Türkçe",   "Svenska",  "Українська", "Indonesia", "Deutsch"};
    /// Those that have a table.
    static constexpr std::array listAvailableLanguage{0, 3, 12};

    /// Loads a language, or English if that fails, and remembers it.
    static void LoadLanguage(std::string_view languageName);
    /// Throws DataError.
    static LanguageData LoadLanguageLocal(std::string_view languageName);

    static std::optional<std::string> GetWord(std::string_view category, std::string_view key);
    /// With its placeholders filled. Nothing if the inserts do not match them.
    static std::optional<std::string> GetWord(std::string_view category, std::string_view key,
                                              std::span<const std::string> listInsert);
    /// What to show for a text: filled if it can be, unfilled if not, and a complaint if the word is missing.
    static std::string Translate(const TextData& text);

    static void SetTipText(ChangeTextLanguageControl* text);

protected:
    void OnStart() override;
    /// Before anything that shows a text.
    int StartOrder() const override { return -100; }

private:
    using Words = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Words, std::less<>> categories;
};

}  // namespace gw
