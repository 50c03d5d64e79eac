#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// The account dialog. A guest can link or log out; a linked player can save, start over or log out.
class LoginDialog : public Singleton<LoginDialog, DialogBase> {
public:
    void UpdateBtnPanel();

protected:
    void OnCreate() override;

private:
    /// Plays the click and keeps the buttons unusable until `action` has ended.
    void Perform(Task action);
    Task WhileBusy(Task action);
    void InteractBtn(bool usable);

    Handle<Object> guestModePanel;
    Handle<Object> nonGuestModePanel;
};

}  // namespace gw
