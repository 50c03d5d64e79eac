/*
 * Shows a translated word in a Text and shows it again whenever the language changes. The word and
 * the list of appended texts are the lasting state, and the shown string is derived from them by
 * Rebuild. Until a language is loaded, changes are only remembered, and the load's event brings
 * them to the screen.
 */
#include "core/language/change_text_language_control.hpp"

#include <algorithm>

#include "core/language/language_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {

void ChangeTextLanguageControl::Configure(const Attributes& attributes) {
    std::string name;
    attributes.Read("word", name);
    if (name.empty()) return;
    // Splits at the first slash: "tip/tip 0" gives category "tip" and key "tip 0", and further
    // slashes stay in the key.
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) attributes.Reject("word");
    word = TextData{name.substr(0, slash), name.substr(slash + 1)};
}

void ChangeTextLanguageControl::OnCreate() {
    text = Find<Text>("");
    LanguageManager::OnChangeLanguage.Subscribe(this, &ChangeTextLanguageControl::Rebuild);
    // The event only tells of later loads, so a language that is already loaded has to be shown
    // here.
    Rebuild();
}

void ChangeTextLanguageControl::SetText(TextData textData) {
    word = std::move(textData);
    listAdd.clear();
    Rebuild();
}

void ChangeTextLanguageControl::SetInserts(std::vector<std::string> listSt) {
    if (word) word->listSt = std::move(listSt);
    Rebuild();
}

void ChangeTextLanguageControl::AddText(TextData data) {
    if (LanguageManager::isLanguageReady) Append(data);
    const auto isSame = [&](const TextData& added) { return added.category == data.category && added.key == data.key; };
    if (std::ranges::none_of(listAdd, isSame)) listAdd.push_back(std::move(data));
}

void ChangeTextLanguageControl::SetLiteral(std::string_view literal) {
    // Without a word, Rebuild returns early, so a change of language leaves the literal alone.
    word.reset();
    listAdd.clear();
    text->SetText(literal);
}

void ChangeTextLanguageControl::Rebuild() {
    if (!word || !LanguageManager::isLanguageReady) return;
    text->SetText(LanguageManager::Translate(*word));
    for (const TextData& added : listAdd) Append(added);
}

void ChangeTextLanguageControl::Append(const TextData& data) {
    text->SetText(text->GetText() + data.linking + LanguageManager::Translate(data));
}

}  // namespace gw
