/*
 * Reuses one small window for many notices and questions, by swapping its texts and choosing which
 * buttons show. Opening it first runs SetupDialog, which clears the buttons, and then the caller's
 * hook, which is the place to call one of the setups below. These fill in texts and labels but
 * subscribe to no clicks, so the caller attaches its own handlers in the same hook.
 */
#include "ui/dialogs/normal_small_dialog.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

using LoadSource::ButtonSkin;
using std::to_string;

// The label is a key in the "UI" group, not finished text. The parent is switched on too, since a
// button under a hidden parent would stay unseen.
void ShowButton(Button* button, const std::string& label) {
    button->SetActive(true);
    button->GetObject()->Parent()->SetActive(true);
    button->Find<ChangeTextLanguageControl>("label")->SetText({"UI", label});
}

}  // namespace

void Dialog::OpenNormalSmallDialog(Action onSetup, Action onClose) {
    NormalSmallDialog* box = NormalSmallDialog::Instance;
    // The reset must come before `onSetup`, or it would wipe what that has just shown. Both run
    // again when the box is uncovered, so if it is in the stack twice, closing the upper entry
    // rebuilds the lower one's content.
    OpenDialog(box, "get_reward_money", {[box] { box->SetupDialog(); }, onSetup}, {onClose});
}

void NormalSmallDialog::OnCreate() {
    DialogBase::OnCreate();
    titleText = Find<ChangeTextLanguageControl>("title");
    contentText = Find<ChangeTextLanguageControl>("contentText");
    buttonRow = Find("buttonRow");
    mainBtn = Find<Button>("mainBtn");
    cardBtn = Find<Button>("cardBtn");
    secondBtn = Find<Button>("secondBtn");
    priceBtn = Find<PriceButton>("priceBtn");
}

// Clearing the clicks keeps a repeated `onSetup` from subscribing its handlers twice. The texts
// and the price on `cardBtn` are not reset, so a setup that uses them must set them itself.
void NormalSmallDialog::SetupDialog() {
    buttonRow->SetActive(false);
    for (Button* button : buttonRow->GetAll<Button>()) {
        button->SetActive(false);
        button->SetInteractable(true);
        button->OnClick.Clear();
    }
}

void NormalSmallDialog::ShowMessage(const TextData& title, const TextData& content) {
    titleText->SetText(title);
    contentText->SetText(content);
}

// Sets the skin on every call, because SetupDialog leaves the last one on the button.
void NormalSmallDialog::ShowMainButton(ButtonSkin skin, const std::string& label) {
    mainBtn->SetPicture(LoadSource::BtnImage(skin));
    ShowButton(mainBtn, label);
}

void NormalSmallDialog::ShowPriceButton(const Number& diamonds) {
    // SetupDialog has hidden the row, and this path does not go through ShowButton, which would
    // bring back the parent.
    buttonRow->SetActive(true);
    priceBtn->SetActive(true);
    priceBtn->SetPrice({CurrencyType::diamond, diamonds});
}

// Shows no button, so used alone it leaves the row hidden.
void NormalSmallDialog::SetupViewInforCard(const TextData& description) {
    ShowMessage({"UI", "information"}, description);
}

void NormalSmallDialog::SetupGetCard(const TextData& description) {
    SetupViewInforCard(description);
    ShowMainButton(ButtonSkin::Teal, "claim");
}

void NormalSmallDialog::SetupToUseCard(const TechCard& card, const TextData& description) {
    SetupViewInforCard(description);
    ShowMainButton(ButtonSkin::Green, "use");
    ShowButton(cardBtn, "sell");
    cardBtn->Find("price")->SetActive(true);
    cardBtn->Find<Text>("price/label")->SetText(to_string(card.DiamondForSellCard()));
}

void NormalSmallDialog::SetupContentTextNotice(CardTechType type, int maxValue) {
    // Changes the content only; the title stays as it was. The type's index is part of the text
    // key: index 2 reads "notice card 2", so reordering the types would change the messages.
    contentText->SetText({"item card", "notice card " + to_string(IndexOf(type)), {to_string(maxValue)}});
}

void NormalSmallDialog::SetupRemoveCard(const TextData& description) {
    SetupViewInforCard(description);
    ShowButton(cardBtn, "remove");
    // SetupToUseCard may have left the price showing on this shared button.
    cardBtn->Find("price")->SetActive(false);
}

void NormalSmallDialog::SetupReceiveVRPackage(int orderPg, int coeff) {
    TextData content{"reward video card", "receive des pg " + to_string(orderPg)};
    // Only package 0 passes a value to its text: order 0 with coefficient 3 fills in "3", while
    // order 2 reads "receive des pg 2" and ignores the coefficient.
    if (orderPg == 0) content.listSt = {to_string(coeff)};
    SetupGetCard(content);
}

void NormalSmallDialog::SetupMissedReward() {
    ShowMessage({"benefit reward", "missed topic"}, {"benefit reward", "missed content"});
    // The claim is on the second button and the main one cancels, unlike SetupGetCard, so handlers
    // must be attached accordingly.
    ShowButton(secondBtn, "claim");
    ShowMainButton(ButtonSkin::Gold, "cancel");
}

void NormalSmallDialog::SetupToSpinCard(int diamond) {
    // The price appears in the text alone; the button just says "spin".
    ShowMessage({"lucky treasure", "spin by diamond title"},
                {"lucky treasure", "spin by diamond content", {to_string(diamond)}});
    ShowMainButton(ButtonSkin::Green, "spin");
}

void NormalSmallDialog::SetupSpeedUpSpawnArmies() {
    const BattleFieldStats& stats = GameData().battleFieldStats;
    // The values fill the text by position: the coefficient first, then the time.
    ShowMessage({"UI", "speed up"}, {"battle field",
                                     "speed up description",
                                     {to_string(stats.speedUpSpawnAdsCoeff), to_string(stats.speedUpTime)}});
    ShowButton(secondBtn, "speed up");
}

void NormalSmallDialog::SetupAutoSpawnAndCombinenArmies() {
    ShowMessage({"UI", "auto"},
                {"battle field", "auto description", {to_string(GameData().battleFieldStats.autoPlayTime)}});
    ShowButton(secondBtn, "auto");
}

void NormalSmallDialog::SetupWarningDeleteData() {
    ShowMessage({"login", "del data tit"}, {"login", "del data content"});
    ShowMainButton(ButtonSkin::Green, "continue");
}

void NormalSmallDialog::SetupLinkFail() {
    // With no button row, the window is left through its close button or a tap outside.
    ShowMessage({"login", "link fail tit"}, {"login", "link fail content"});
}

void NormalSmallDialog::SetupConflictLogin() {
    ShowMessage({"login", "conflict login tit"}, {"login", "conflict login content"});
    ShowMainButton(ButtonSkin::Green, "continue");
}

void NormalSmallDialog::SetupCannotPushData() {
    ShowMessage({"login", "cannot save tit"}, {"login", "cannot save content"});
}

void NormalSmallDialog::SetupCannotLoadData(bool isDamaged) {
    // Damage changes only the explanation; the title and both choices are the same.
    ShowMessage({"login", "load fail tit"}, {"login", isDamaged ? "damaged content" : "load fail content"});
    ShowMainButton(ButtonSkin::Green, "retry");
    // `cardBtn` serves as the exit here, so its price has to be hidden.
    ShowButton(cardBtn, "exit");
    cardBtn->Find("price")->SetActive(false);
}

void NormalSmallDialog::SetupExitBattleScene() {
    ShowMessage({"battle field", "exit title"}, {"battle field", "exit content"});
    ShowMainButton(ButtonSkin::Red, "exit");
}

void NormalSmallDialog::SetupNotEnoughEnergy(const Number& price) {
    // The price is in diamonds, as ShowPriceButton fixes the currency, though the text speaks of
    // energy.
    ShowMessage({"general", "energy"}, {"general", "not enough energy"});
    ShowPriceButton(price);
}

void NormalSmallDialog::SetupCannotOpenDefense() {
    ShowMessage({"UI", "defense"}, {"battle field", "cannot defense"});
}

void NormalSmallDialog::SetupBuyStickerPanel(const Number& price) {
    ShowMessage({"UI", "buy sticker pg"}, {"UI", "sticker des"});
    ShowPriceButton(price);
}

void NormalSmallDialog::SetupOpenAutoAndDefenseBattleField() {
    ShowMessage({"battle field", "special ability"}, {"battle field", "special ability descipt"});
    ShowMainButton(ButtonSkin::Green, "ok");
}

void NormalSmallDialog::SetupBonusSoldierGuide() {
    ShowMessage({"UI", "guide"}, {"battle field", "bonus soldier guide"});
    ShowMainButton(ButtonSkin::Green, "ok");
}

void NormalSmallDialog::SetupFeatureForNextVer() {
    ShowMessage({"UI", "notice"}, {"general", "next update"});
    ShowMainButton(ButtonSkin::Green, "ok");
}

void NormalSmallDialog::SetupMaintain() {
    ShowMessage({"general", "maintain title"}, {"general", "maintain content"});
    // Labelled "open" rather than "ok", but what it opens depends on the caller's handler.
    ShowMainButton(ButtonSkin::Green, "open");
}

}  // namespace gw
