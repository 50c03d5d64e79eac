#pragma once

#include "core/toolbox/number_notification.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ProfileView;

/// The player's own profile, where each rise of a record is claimed.
class UserProfileDialog : public Singleton<UserProfileDialog, DialogBase> {
public:
    void SetupDialog();
    /// Shows the saved avatar here and on the home screen.
    void ChangeUserAvaDisplay();

protected:
    void OnCreate() override;

private:
    void CreateCounters();
    /// Follows the records when they have been replaced.
    void RecountRewards();
    void ShowProfile();
    void RefreshIfShown();
    void OnChangeRecordRank(int order);
    void OfferReward(int order);
    void UpdateRankIcon(int order);
    void UpdateHomeBadge();

    Handle<ProfileView> view;
    /// A counter for each record, of the rises since its last claim, under `parentNote`.
    NumberNotification notiControl;
    std::shared_ptr<NumberNotification::Note> parentNote;
};

}  // namespace gw
