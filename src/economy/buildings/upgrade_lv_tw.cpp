/*
 * Fills one upgrade tile with its construction's picture, name and level, and decides whether that
 * construction may rise. The picture and name are set once at creation, while the level waits for
 * UpdateLv.
 */
#include "economy/buildings/upgrade_lv_tw.hpp"

#include "core/language/change_text_language_control.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

void UpgradeLvTw::OnCreate() {
    GetObject()->name = "upgrade" + std::string(NameOf(constructionType));
    Find<Image>("ava")->SetPicture(constructionType.IconName());
    Find<ChangeTextLanguageControl>("nameText")->SetText({"construction name", std::string(NameOf(constructionType))});
    Find<Button>("")->SetOnClick(this, &UpgradeLvTw::OnClick);
}

void UpgradeLvTw::UpdateLv() {
    Find<Text>("levelText")->SetText(ConstructionManager::LevelText(constructionType));
    AfterUpdateInfor.Raise(constructionType);
}

bool UpgradeLvTw::IsEligibleUpgrade() const {
    // The Main Building is exempt from its own limit. Others must be strictly below it: with the
    // Main Building at 3, a house at 2 may rise to 3 and then has to wait.
    return constructionType == requireConstruction || ConstructionManager::LevelConstruction(constructionType) <
                                                          ConstructionManager::LevelConstruction(requireConstruction);
}

void UpgradeLvTw::OnClick() {
    Dialog::OpenUpgradedConstructionDialog(this);
}

}  // namespace gw
