/*
 * Fills the welcome-back dialog with the time away, the plain gold and the gold for an ad. Its
 * opener lives here too, and the caller supplies the button actions and the payment.
 */
#include "missions/benefits/offline_dialog.hpp"

#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/toolbox/master.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenOffRewardDialog(Action onSetup, Action onClose) {
    OfflineDialog* dialog = OfflineDialog::Instance;
    // The tip is set up by the dialog itself; onSetup brings the caller's amounts and buttons.
    OpenDialog(dialog, "13_WelcomeBack", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void OfflineDialog::OnCreate() {
    DialogBase::OnCreate();
    collectBtn = Find<Button>("collectOfflineBtn");
    collectX10Btn = Find<Button>("collectX10Btn");
}

void OfflineDialog::SetupDialog() {
    LanguageManager::SetTipText(Find<ChangeTextLanguageControl>("tipText"));
}

void OfflineDialog::ShowReward(int seconds, const Number& gold) {
    Find<Text>("timeAway/label")->SetText(Master::ConvertSecondWithPara(seconds));
    Find<Text>("offlineX1/value")->SetText(gold.DisplayNumber());
    // Uses the factor that the payout also uses, so the offer matches what is paid.
    Find<Text>("offlineX10/value")->SetText((gold * adCoeff).DisplayNumber());
}

}  // namespace gw
