/*
 * Connects the settings controls to the sound, language, login and panel code, and keeps the
 * badges for news and redeem. OnCreate finds the controls, binds them and registers the notes.
 * SetupDialog refreshes the shown values for an opening, while OnArriveHome resets the toggle and
 * redraws the badge on the home screen.
 */
#include "ui/settings/setting_dialog.hpp"

#include "core/app/game_controller.hpp"
#include "core/app/version.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/honorable_tw_control.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/engine.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/information_control.hpp"

namespace gw {

void Dialog::OpenSettingDialog(Action onSetup, Action onClose) {
    SettingDialog* dialog = SettingDialog::Instance;
    OpenDialog(dialog, "01_ClickNext", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void SettingDialog::OnCreate() {
    DialogBase::OnCreate();
    musicSlider = Find<Slider>("musicSlider");
    soundSlider = Find<Slider>("soundSlider");
    inforFactoryToggle = Find<Toggle>("inforFactoryToggle");
    newsBtn = Find<Button>("newsBtn");
    redeemBtn = Find<Button>("redeemBtn");
    aboutUsBtn = Find<Button>("aboutUsBtn");
    // Uses the handles found above, so it has to follow them.
    BindControls();

    // The parent note comes first, because its handle is passed to the two notes below it.
    const auto setting = notiControl.AddNote("setting", [this] { ShowSettingBadge(); });
    const auto showNews = [this] { ShowBadge(newsBtn, "news", false); };
    const auto showRedeem = [this] { ShowBadge(redeemBtn, "redeem", false); };
    notiControl.AddNote("news", showNews, setting);
    notiControl.AddNote("redeem", showRedeem, setting);
}

void SettingDialog::BindControls() {
    musicSlider->OnValueChanged.Subscribe(this, [](float value) { MusicManager::ChangeMusicVol(value, true); });
    soundSlider->OnValueChanged.Subscribe(this, [](float value) { MusicManager::ChangeSoundVol(value, true); });
    inforFactoryToggle->OnValueChanged.Subscribe(this, ConstructionManager::ShowInforConstruction);
    Find<Button>("feedBackBtn")->SetOnClick(this, [] {
        Dialog::OnClickCloseDialog();
        HonorableTwControl::Instance->OpenPanel();
    });
    Find<Button>("languageBtn")->SetOnClick(this, [] { Dialog::OpenLanguageDialog(); });
    Find<Button>("loginBtn")->SetOnClick(this, [] { Dialog::OpenLoginDialog(); });
    // The address is read at the press, not when the button is bound.
    aboutUsBtn->SetOnClick(this, [] { Engine::GetDevice().OpenPage(GameController::aboutUs); });
}

void SettingDialog::SetupDialog() {
    // Set silently, or OnValueChanged would send the saved volume back through MusicManager as if
    // the player had moved the slider.
    musicSlider->SetValueWithoutNotify(PlayerPrefsManager::MusicVol());
    soundSlider->SetValueWithoutNotify(PlayerPrefsManager::SoundVol());
    // With no page to open, the button cannot be pressed.
    aboutUsBtn->SetInteractable(!GameController::aboutUs.empty());
    Find<ChangeTextLanguageControl>("versionLabel")->SetText({"settings", "version", {std::string(appVersion)}});
}

void SettingDialog::OnArriveHome() {
    inforFactoryToggle->SetOn(false);
    ShowSettingBadge();
}

void SettingDialog::ShowSettingBadge() {
    // The button belongs to InformationControl, which may not exist when a note changes.
    // OnArriveHome draws the badge again, so a change skipped here still shows up later.
    if (InformationControl::Instance) ShowBadge(InformationControl::Instance->settingBtn, "setting", true);
}

void SettingDialog::ShowBadge(Button* button, std::string_view note, bool isDestroyOnLoad) {
    const int count = notiControl.GetChildValue(note);
    // Zero removes the icon instead of showing a 0. When NewsControl sets the news note to 1, its
    // button shows 1.
    if (count == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(button->GetObject());
    NoticeEffectManager::SetNoticeNumberIcon(button->GetObject(), count, isDestroyOnLoad, {20, -20}, {0, 1});
}

}  // namespace gw
