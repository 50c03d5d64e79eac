#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/language/text_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;

/// Keeps the text beside it in the current language. A layout adds it with `word="category/key"`, or with `word=""`
/// when code will choose the word.
class ChangeTextLanguageControl : public Component {
public:
    Handle<Text> text;

    /// Replaces the word, and drops whatever was appended.
    void SetText(TextData textData);
    /// Keeps the word and changes its inserts.
    void SetInserts(std::vector<std::string> listSt);
    /// Appends the linking and the word. One that is appended twice comes back once after a change of language.
    void AddText(TextData data);
    /// Shows something that is no word, such as a number or a name, until a word is set again.
    void SetLiteral(std::string_view literal);

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void Rebuild();
    void Append(const TextData& data);

    std::optional<TextData> word;
    std::vector<TextData> listAdd;
};

}  // namespace gw
