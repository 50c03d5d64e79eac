/*
 * Prepares the texts and the two buttons that reward dialogs share. SetupFrame has to run before a
 * button is requested, because it hides both.
 */
#include "economy/cards/reward_dialog_base.hpp"

#include "core/language/change_text_language_control.hpp"
#include "platform/engine/canvas/button.hpp"

namespace gw {

std::vector<TextData> RewardDialogBase::RewardTexts() {
    return {{"benefit reward", "benefit reward title"}, {"benefit reward", "benefit reward content"}};
}

void RewardDialogBase::OnCreate() {
    DialogBase::OnCreate();
    normalBtn = Find<Button>("normalBtn");
    adsBtn = Find<Button>("adsBtn");
}

void RewardDialogBase::SetupFrame(const std::vector<TextData>& texts) {
    // The list needs at least two entries, title first; at() throws on a shorter one.
    Find<ChangeTextLanguageControl>("title")->SetText(texts.at(0));
    Find<ChangeTextLanguageControl>("descriptText")->SetText(texts.at(1));
    normalBtn->SetActive(false);
    adsBtn->SetActive(false);
}

Button* RewardDialogBase::ShowButton(Button* button, const TextData& label) {
    // The dialog is reused, so listeners from an earlier showing would otherwise run along with
    // the new one.
    button->OnClick.Clear();
    button->Find<ChangeTextLanguageControl>("label")->SetText(label);
    button->SetActive(true);
    return button;
}

}  // namespace gw
