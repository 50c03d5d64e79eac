#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ProfileView;

/// Another player's profile, from which their city is visited.
class PlayerProfileDialog : public Singleton<PlayerProfileDialog, DialogBase> {
public:
    /// The name and the avatar are shown only if the player proves not to be real.
    void ShowPlayerProfile(const std::string& id, const std::string& name, int avaId);

protected:
    void OnCreate() override;

private:
    Handle<ProfileView> view;
    Handle<Button> visitBtn;
    /// Whether the profile shown was read whole, rather than the name and avatar that the player was met with.
    bool isShowingReal = false;
};

}  // namespace gw
