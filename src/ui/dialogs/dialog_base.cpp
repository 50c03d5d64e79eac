/*
 * Finds the window's parts, ties the close button to the dialog stack and leaves the window hidden
 * until opened.
 */
#include "ui/dialogs/dialog_base.hpp"

#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void DialogBase::OnCreate() {
    panel = Find("panel");
    titleDialog = Find("title");
    closeBtn = Find<Button>("closeBtn");
    closeBtn->SetOnClick(this, [] { Dialog::OnClickCloseDialog(); });
    panel->SetActive(false);
}

}  // namespace gw
