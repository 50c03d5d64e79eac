/*
 * Fills the upgrade dialog from the tile that was tapped and carries out the purchase. SetupDialog
 * stores the tile, and the later steps take the construction from it, so it has to run before a
 * buy button is used. A successful payment raises the level, refreshes the dialog and the tile,
 * plays the effects and then reports the upgrade. Houses and buildings keep their data in
 * different managers, and the helpers at the top choose between them.
 */
#include "economy/buildings/upgraded_construction_dialog.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/construction.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/upgrade_lv_tw.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/widgets/fill_list.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

Currency UpgradePrice(CurrencyType currency, ConstructionType type) {
    if (type.isResHouse)
        return {currency, ResourcesDataManager::Instance->data->UpgradeHousePrice(currency, type.houseType)};
    return {currency, BuildingDataManager::Instance->data->UpgradePrice(currency, type.buildingType)};
}

void RaiseLevel(ConstructionType type) {
    if (type.isResHouse) {
        ResourcesDataManager::UpgradeResHouse(type.houseType);
    } else {
        BuildingDataManager::UpgradeBuilding(type.buildingType);
    }
}

// Must run after RaiseLevel, because it reads the new level back. The shown level counts from 1
// and the tracked one from 0, so a construction that has just reached "Lv.3" is tracked as 2.
void ReportUpgrade(ConstructionType type) {
    MissionDataManager::UpgradeConstruction(type);
    const int storedLevel = ConstructionManager::LevelConstruction(type) - 1;
    if (type.isResHouse) {
        GAManager::TrackUpgradeConstruction(type.houseType, storedLevel);
    } else {
        GAManager::TrackUpgradeConstruction(type.buildingType, storedLevel);
    }
}

}  // namespace

void Dialog::OpenUpgradedConstructionDialog(UpgradeLvTw* upgradeLv, Action onSetup, Action onClose) {
    UpgradedConstructionDialog* dialog = UpgradedConstructionDialog::Instance;
    // The dialog's own setup is handed over together with the caller's, and the tile travels in a
    // handle rather than as a bare pointer.
    const auto setup = [dialog, tile = Handle(upgradeLv)] { dialog->SetupDialog(tile); };
    OpenDialog(dialog, "ui_button_alliance_manage", {setup, onSetup}, {onClose});
}

void UpgradedConstructionDialog::OnCreate() {
    DialogBase::OnCreate();
    // The order matters: UpdateRequireAndPrice puts the potion price on index 0 and the diamond
    // price on index 1.
    buyBtn = {Find<PriceButton>("upgradeByPotionBtn"), Find<PriceButton>("upgradeByDiamondBtn")};
    for (PriceButton* button : buyBtn) button->SetOnClick(this, [this, button] { OnClickBuyBtn(button); });
}

// Serves both the opening and the refresh after a purchase, so everything that depends on the
// level is read anew here.
void UpgradedConstructionDialog::SetupDialog(UpgradeLvTw* upgradeLv) {
    tile = upgradeLv;
    const ConstructionType type = tile->constructionType;
    Find<Image>("constructionAva/icon")->SetPicture(type.IconName());
    Find<Text>("nameAndLevelText")
        ->SetText(ConstructionManager::NameConstruction(type) + "\n" + ConstructionManager::LevelText(type));

    const Construction* construction = ConstructionManager::GetConstruction(type);
    Find<ChangeTextLanguageControl>("descriptionDetail")->SetText(construction->DescripEffect());
    UpdateUpgradeDetail(construction->UpgradedDetail());
    UpdateRequireAndPrice();
}

// Makes one line per detail. The increment arrives without a sign, so "5" is shown as "+5" beside
// the current value.
void UpgradedConstructionDialog::UpdateUpgradeDetail(const std::vector<UpgradeDetail>& details) {
    FillList(Find("upgradeDetails"), "buildings/upgrade_detail", details,
             [](Object& line, const UpgradeDetail& detail) {
                 line.Find<ChangeTextLanguageControl>("currentValueName")->SetText(detail.currentLabel);
                 line.Find<Text>("currentValueText")->SetText(detail.current);
                 line.Find<ChangeTextLanguageControl>("nextValueName")->SetText(detail.nextLabel);
                 line.Find<Text>("nextValueText")->SetText("+" + detail.increment);
             });
}

// Both prices are shown even when the upgrade is locked; only the buttons' response and the
// requirement line depend on eligibility.
void UpgradedConstructionDialog::UpdateRequireAndPrice() {
    const bool isEligible = tile->IsEligibleUpgrade();
    const ConstructionType required = UpgradeLvTw::requireConstruction;
    Find("requireObj")->SetActive(!isEligible);
    // Names the Main Building's next level, since a construction is held back once it has caught
    // up. If both stand at 3, the text asks for "Lv.4".
    Find<ChangeTextLanguageControl>("requireText")
        ->SetInserts(
            {ConstructionManager::NameConstruction(required) + " " + ConstructionManager::LevelText(required, 1)});

    buyBtn[0]->SetPrice(UpgradePrice(CurrencyType::potion, tile->constructionType));
    buyBtn[1]->SetPrice(UpgradePrice(CurrencyType::diamond, tile->constructionType));
    for (PriceButton* button : buyBtn) button->SetInteractable(isEligible);
}

// The level rises only if the wallet accepts the subtraction; otherwise the dialog stays as it
// was. The amount taken is the one the button carries, so the player pays the price on display.
void UpgradedConstructionDialog::OnClickBuyBtn(const PriceButton* button) {
    if (UserAssetManager::SubtractCurrenciesUser(button->Price())) UpgradeConstruction();
}

// The level is raised first because all the later steps read it. The dialog is refilled before
// Celebrate, so the blinking lines already hold the new figures, and its buttons are locked again
// if the construction has now caught up with the Main Building.
void UpgradedConstructionDialog::UpgradeConstruction() {
    RaiseLevel(tile->constructionType);
    SetupDialog(tile);
    tile->UpdateLv();
    Celebrate();
    ReportUpgrade(tile->constructionType);
}

// Blinks the figures on every detail line and the title, which SetupDialog has just rewritten.
void UpgradedConstructionDialog::Celebrate() {
    NoticeEffectManager::SetUpgradeEffect(Find("upgradeEffectPos"), {}, {0.5f, 0});
    for (Object* line : Find("upgradeDetails")->Children()) {
        TweenManager::ScaleBlinkEffect(line->Find("currentValueText"));
        TweenManager::ScaleBlinkEffect(line->Find("nextValueText"));
    }
    TweenManager::ScaleBlinkEffect(Find("nameAndLevelText"));
}

}  // namespace gw
