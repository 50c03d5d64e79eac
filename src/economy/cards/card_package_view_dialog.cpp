/*
 * Opens the reward dialog and fills its frame with the texts and its package view with the cards.
 */
#include "economy/cards/card_package_view_dialog.hpp"

#include "economy/cards/card_package_view.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenCardPackageView(const RewardCards& listCardBase, const std::vector<TextData>& desText, Action onSetup,
                                 Action onClose) {
    CardPackageViewDialog* dialog = CardPackageViewDialog::Instance;
    // The lambda captures copies of the cards and texts, so the setup does not depend on the
    // caller's own lists staying alive.
    OpenDialog(dialog, "skill_upgrade", {[=] { dialog->SetupDialog(listCardBase, desText); }, onSetup}, {onClose});
}

void CardPackageViewDialog::SetupDialog(const RewardCards& cards, const std::vector<TextData>& texts) {
    SetupFrame(texts);
    Find<CardPackageView>("packageView")->SetupListCards(cards);
}

}  // namespace gw
