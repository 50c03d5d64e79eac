#include "ui/dialogs/dialog.hpp"

#include <utility>

#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/input/touch_area.hpp"
#include "ui/dialogs/dialog_base.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

/// As long as TweenManager::ScaleOff takes.
constexpr float closeSeconds = 0.1f;

/// By value: a hook may change the stack that it came from.
void Run(std::vector<Action> hooks) {
    for (Action& hook : hooks) Call(std::move(hook));
}

}  // namespace

void Dialog::OnCreate() {
    blurBg = Find("blurBg");
    blurBg->Find<TouchArea>("")->OnDown.Subscribe(this, &Dialog::OnTapBackground);
    LoadSceneManager::BeforeExitScene.Subscribe(this, &Dialog::OnExitScene);
    // Again just before the old scene goes, for a dialog that its last frame opened or began to close: hooks that
    // would run later belong to a scene that is gone.
    LoadSceneManager::OnMiddleLoadScene.Subscribe(this, &Dialog::OnExitScene);
}

DialogBase* Dialog::TopDialog() {
    return Instance->listDialogs.empty() ? nullptr : Instance->listDialogs.back().dialog.Get();
}

void Dialog::OpenDialog(DialogBase* dialog, std::string_view sound, Hooks onOpenDialog, Hooks onCloseDialog) {
    Dialog& self = *Instance;
    MusicManager::PlaySound(sound);
    self.SetupOpenDialog();
    self.listDialogs.push_back({dialog, onOpenDialog, std::move(onCloseDialog)});
    self.SetDisplayDialog(*dialog);
    Tween::KillAll(dialog->panel);
    TweenManager::ScaleOpen(dialog->panel);
    NoticeEffectManager::SetTitleEffect(dialog->titleDialog);
    Run(std::move(onOpenDialog));
}

void Dialog::SetupOpenDialog() {
    if (isOpenDialog) return;
    blurBg->SetActive(true);
    OnTheFirstDialogOpen.Raise();
    isOpenDialog = true;
}

void Dialog::SetDisplayDialog(DialogBase& dialog) {
    blurBg->SetAsLastSibling();
    dialog.GetObject()->SetAsLastSibling();
    dialog.panel->SetActive(true);
}

void Dialog::OnClickCloseDialog(Action onScaleOffDialog) {
    Dialog& self = *Instance;
    if (self.listDialogs.empty()) return;
    MusicManager::PlaySound("05_BackButton");
    DialogData closed = std::move(self.listDialogs.back());
    self.listDialogs.pop_back();
    closed.onCloseDialog.push_back(std::move(onScaleOffDialog));
    Tween::KillAll(closed.dialog->panel);
    TweenManager::ScaleOff(closed.dialog->panel);
    // Timed apart from the window, whose motion ends early if the same dialog opens again meanwhile.
    ++self.closing;
    Tween::Delay(&self, closeSeconds, Clock::Real, [&self, closed] { self.FinishClose(closed); });
}

void Dialog::FinishClose(const DialogData& closed) {
    --closing;
    if (!listDialogs.empty()) {
        SetDisplayDialog(*TopDialog());
        Run(listDialogs.back().onOpenDialog);
    } else if (std::exchange(isOpenDialog, false)) {
        blurBg->SetActive(false);
        OnAllDialogsClose.Raise();
    }
    Run(closed.onCloseDialog);
}

void Dialog::CloseAllCurrentDialogs() {
    Dialog& self = *Instance;
    self.isOpenDialog = false;
    self.listDialogs.clear();
    self.blurBg->SetActive(false);
    for (DialogBase* dialog : self.GetObject()->GetAll<DialogBase>()) dialog->panel->SetActive(false);
    OnAllDialogsClose.Raise();
}

void Dialog::OnTapBackground() {
    // The second half of a double tap falls through a closing window, and must not close the next one.
    if (closing == 0 && TopDialog()) TopDialog()->closeBtn->Click();
}

void Dialog::OnExitScene() {
    Tween::KillAll(this);
    closing = 0;
    if (isOpenDialog) CloseAllCurrentDialogs();
}

}  // namespace gw
