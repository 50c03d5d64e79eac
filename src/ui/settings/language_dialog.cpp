/*
 * Builds one button per known language and either loads the pressed language or says that it is
 * not ready. The index of a language ties together its key, its displayed name and its
 * availability. The frame is set on enabling and after each language change.
 */
#include "ui/settings/language_dialog.hpp"

#include <algorithm>

#include "core/language/language_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/layout.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"

namespace gw {
namespace {

bool IsAvailable(std::size_t index) {
    // The available list holds indexes into listLanguage, not names.
    return std::ranges::count(LanguageManager::listAvailableLanguage, static_cast<int>(index)) > 0;
}

void Choose(std::size_t index) {
    MusicManager::PlaySound("01_ClickNext");
    if (IsAvailable(index)) return LanguageManager::LoadLanguage(LanguageManager::listLanguage[index]);
    Dialog::OpenNormalSmallDialog([] {
        NormalSmallDialog* box = NormalSmallDialog::Instance;
        box->SetupFeatureForNextVer();
        box->mainBtn->SetOnClick(box, [] { Dialog::OnClickCloseDialog(); });
    });
}

}  // namespace

void Dialog::OpenLanguageDialog(Action onSetup, Action onClose) {
    OpenDialog(LanguageDialog::Instance, "01_ClickNext", {onSetup}, {onClose});
}

void LanguageGrid::OnCreate() {
    for (std::size_t i = 0; i < LanguageManager::listLanguage.size(); ++i) AddLanguageBtn(i);
    LanguageManager::OnChangeLanguage.Subscribe(this, &LanguageGrid::SetHighLightLanguageBtn);
}

void LanguageGrid::AddLanguageBtn(std::size_t index) {
    auto* button = Instantiate<Button>("settings/language_button", GetObject());
    // The name is the key that SetHighLightLanguageBtn compares with the saved language.
    button->GetObject()->name = LanguageManager::listLanguage[index];
    button->Find<Text>("label")->SetText(LanguageManager::listRealName[index]);
    // Only the picture changes: the button still takes presses, so that Choose can open the
    // notice.
    if (!IsAvailable(index)) button->SetPicture(button->disabledPicture);
    button->SetOnClick(this, [index] { Choose(index); });
}

void LanguageGrid::SetHighLightLanguageBtn() {
    const std::string current = PlayerPrefsManager::Language();
    // Treats each child as a language button, so anything else put in this grid would need a
    // chosenFrame too.
    for (Object* button : GetObject()->Children()) button->Find("chosenFrame")->SetActive(button->name == current);
}

}  // namespace gw
