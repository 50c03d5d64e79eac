#pragma once

#include "core/language/text_data.hpp"
#include "core/media/load_source.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChangeTextLanguageControl;
class PriceButton;

/// The shared message box. In the setup hook of `Dialog::OpenNormalSmallDialog`, apply one preset and bind the buttons
/// that it shows. No button closes the box by itself.
class NormalSmallDialog : public Singleton<NormalSmallDialog, DialogBase> {
public:
    Handle<Button> mainBtn;
    /// Sells or removes a card.
    Handle<Button> cardBtn;
    /// Offers something for watching an ad.
    Handle<Button> secondBtn;
    Handle<PriceButton> priceBtn;

    /// Hides every button and drops its listeners.
    void SetupDialog();

    // Without a button.
    void SetupViewInforCard(const TextData& description);
    void SetupLinkFail();
    void SetupCannotPushData();
    void SetupCannotOpenDefense();

    // With `mainBtn`.
    void SetupGetCard(const TextData& description);
    void SetupReceiveVRPackage(int orderPg, int coeff);
    void SetupToSpinCard(int diamond);
    void SetupWarningDeleteData();
    void SetupConflictLogin();
    void SetupExitBattleScene();
    void SetupOpenAutoAndDefenseBattleField();
    void SetupBonusSoldierGuide();
    void SetupFeatureForNextVer();
    void SetupMaintain();

    /// `mainBtn` uses the card and `cardBtn` sells it.
    void SetupToUseCard(const TechCard& card, const TextData& description);
    /// Replaces the message by the notice that a boost has reached its highest value.
    void SetupContentTextNotice(CardTechType type, int maxValue);
    /// With `cardBtn`.
    void SetupRemoveCard(const TextData& description);

    /// `mainBtn` tries again and `cardBtn` exits.
    void SetupCannotLoadData(bool isDamaged);

    /// `secondBtn` claims and `mainBtn` cancels.
    void SetupMissedReward();
    // With `secondBtn`.
    void SetupSpeedUpSpawnArmies();
    void SetupAutoSpawnAndCombinenArmies();

    // With `priceBtn`, in diamonds.
    void SetupNotEnoughEnergy(const Number& price);
    void SetupBuyStickerPanel(const Number& price);

protected:
    void OnCreate() override;

private:
    void ShowMessage(const TextData& title, const TextData& content);
    void ShowMainButton(LoadSource::ButtonSkin skin, const std::string& label);
    void ShowPriceButton(const Number& diamonds);

    Handle<ChangeTextLanguageControl> titleText;
    Handle<ChangeTextLanguageControl> contentText;
    Handle<Object> buttonRow;
};

}  // namespace gw
