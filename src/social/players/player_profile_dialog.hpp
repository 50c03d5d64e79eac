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
    /// The city is read before leaving, so that a visit that cannot be made leaves the player here.
    void Visit();
    /// Says so once the game is online again: a cover hides the game while it is not, and a lost link fails most reads.
    Task SayCityUnread(std::string id);

    Handle<ProfileView> view;
    Handle<Button> visitBtn;
    /// Whether the profile shown was read whole, rather than the name and avatar that the player was met with.
    bool isShowingReal = false;
    /// Taps do nothing while the city is being read.
    bool isReadingCity = false;
};

}  // namespace gw
