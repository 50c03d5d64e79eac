#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Picks the player's avatar, for free.
class ChangeUserAvaDialog : public Singleton<ChangeUserAvaDialog, DialogBase> {
protected:
    void OnCreate() override;

private:
    void Highlight(int avaId);
    void OnClickChangeAvaBtn();

    Handle<Object> avatars;
    int currentId = 0;
};

}  // namespace gw
