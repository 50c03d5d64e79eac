/*
 * Opens the factory information dialog and fills its picture, name and description from a tier and
 * a factory number, with the filling listed ahead of the caller's own setup action.
 */
#include "economy/gold_mine/infor_factory_dialog.hpp"

#include "core/language/change_text_language_control.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "platform/engine/canvas/image.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void Dialog::OpenInforFactoryDialog(int tier, int factoryNumber, Action onSetup, Action onClose) {
    InforFactoryDialog* dialog = InforFactoryDialog::Instance;
    OpenDialog(dialog, "01_ClickNext", {[=] { dialog->SetupDialog(tier, factoryNumber); }, onSetup}, {onClose});
}

void InforFactoryDialog::SetupDialog(int tier, int factoryNumber) {
    Find<Image>("factoryImage")->SetPicture(FactoryPicture(tier));
    // Both numbers count from 0 but are shown from 1, so factory 0 of tier 2 reads as 1 and 3.
    Find<ChangeTextLanguageControl>("nameFactoryText")
        ->SetInserts({std::to_string(factoryNumber + 1), std::to_string(tier + 1)});
    auto* description = Find<ChangeTextLanguageControl>("descriptionFactoryText");
    description->SetText(FactoryTierName(tier));
    description->AddText({"gold mine upgrade", "factory effect 0", {}, "\n"});
}

}  // namespace gw
