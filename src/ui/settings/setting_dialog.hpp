#pragma once

#include "core/toolbox/number_notification.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class Slider;
class Toggle;

/// Volumes, the building labels, and the ways to the language, account, news and gift-code dialogs.
class SettingDialog : public Singleton<SettingDialog, DialogBase> {
public:
    /// The badge counters "news" and "redeem", and their sum "setting".
    NumberNotification notiControl;

    Handle<Toggle> inforFactoryToggle;
    Handle<Button> newsBtn;
    Handle<Button> redeemBtn;

    /// Switches the labels off, and hangs the badge on the new top bar.
    void OnArriveHome();
    void SetupDialog();

protected:
    void OnCreate() override;

private:
    void BindControls();
    void ShowSettingBadge();
    void ShowBadge(Button* button, std::string_view note, bool isDestroyOnLoad);

    Handle<Slider> musicSlider;
    Handle<Slider> soundSlider;
    Handle<Button> aboutUsBtn;
};

}  // namespace gw
