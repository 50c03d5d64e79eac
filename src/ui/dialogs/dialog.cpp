#include "ui/dialogs/dialog.hpp"

#include <utility>

#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/input/touch_area.hpp"
#include "platform/engine/scene/scene_tree.hpp"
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
    // And for one that came between that and the end of the scene, as a return to the window can bring.
    LoadSceneManager::OnLoadSceneDone.Subscribe(this, &Dialog::OnSceneDone);
}

DialogBase* Dialog::TopDialog() {
    return Instance->listDialogs.empty() ? nullptr : Instance->listDialogs.back().dialog.Get();
}

void Dialog::OpenDialog(DialogBase* dialog, std::string_view sound, Hooks onOpenDialog, Hooks onCloseDialog) {
    Dialog& self = *Instance;
    MusicManager::PlaySound(sound);
    self.SetupOpenDialog();
    self.listDialogs.push_back({dialog, onOpenDialog, std::move(onCloseDialog), SceneTree::Scene()->GetLifetime()});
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
    DropOrphans();
    if (!listDialogs.empty()) {
        SetDisplayDialog(*TopDialog());
        Run(listDialogs.back().onOpenDialog);
    } else if (std::exchange(isOpenDialog, false)) {
        blurBg->SetActive(false);
        OnAllDialogsClose.Raise();
    }
    if (closed.scene.IsAlive()) Run(closed.onCloseDialog);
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

void Dialog::OnSceneDone() {
    if (!DropOrphans()) return;
    if (!listDialogs.empty()) {
        SetDisplayDialog(*TopDialog());
    } else if (std::exchange(isOpenDialog, false)) {
        blurBg->SetActive(false);
        OnAllDialogsClose.Raise();
    }
}

bool Dialog::DropOrphans() {
    std::vector<DialogData> kept;
    std::vector<Handle<DialogBase>> dropped;
    for (DialogData& data : listDialogs) {
        if (data.scene.IsAlive()) {
            kept.push_back(std::move(data));
        } else {
            dropped.push_back(data.dialog);
        }
    }
    listDialogs = std::move(kept);
    for (const Handle<DialogBase>& dialog : dropped) {
        const auto isKept = [&](const DialogData& data) { return data.dialog.Get() == dialog.Get(); };
        if (dialog && std::ranges::none_of(listDialogs, isKept)) dialog->panel->SetActive(false);
    }
    return !dropped.empty();
}

void Dialog::OnExitScene() {
    Tween::KillAll(this);
    closing = 0;
    if (isOpenDialog) CloseAllCurrentDialogs();
}

}  // namespace gw
