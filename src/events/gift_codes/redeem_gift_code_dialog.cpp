/*
 * Takes a typed code, checks it through GiftCodeManager and either shows a refusal or hands over
 * the reward. On success the code is recorded and the cards are noted as owed before this dialog
 * closes, and the reward view then opens and pays them. It also sets the redeem badge in the
 * settings and offers a link to an announced code.
 */
#include "events/gift_codes/redeem_gift_code_dialog.hpp"

#include <algorithm>

#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/reward_view_dialog.hpp"
#include "events/gift_codes/gift_code_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/engine.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace gw {
namespace {

void ShowBadge(bool show) {
    SettingDialog::Instance->notiControl.SetNoteValue("redeem", show ? 1 : 0);
}

void ShowGift(const RewardCards& cards, const OwedReward& owed) {
    RewardViewDialog* view = RewardViewDialog::Instance;
    // The claim button does nothing but close the view. The cards are paid in the last callback
    // below.
    const auto setup = [view] { view->SetNormalBtnClaim()->SetOnClick(view, [] { Dialog::OnClickCloseDialog(); }); };
    Dialog::OpenRewardViewDialog(cards, {{"UI", "gift"}, {"UI", "gift code descript"}}, setup, [view, cards, owed] {
        ShowBadge(false);
        // Cards are handed out only if Take() succeeds, so a reward that is no longer owed is not
        // paid here.
        if (!owed.Take()) return;
        for (const RewardCard& card : cards) AchiveCard(card, 1, view->rewardsView->PositionOf(card));
    });
}

}  // namespace

void Dialog::OpenRedeemGiftCodeDialog(Action onSetup, Action onClose) {
    RedeemGiftCodeDialog* dialog = RedeemGiftCodeDialog::Instance;
    OpenDialog(dialog, "sfx_pave", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void RedeemGiftCodeDialog::OnCreate() {
    DialogBase::OnCreate();
    giftCodeInput = Find<InputField>("giftCodeInput");
    checkGiftCodeText = Find<ChangeTextLanguageControl>("checkGiftCodeText");
    Find<Button>("exchangeBtn")->SetOnClick(this, &RedeemGiftCodeDialog::OnClickExchangeBtn);
    // Submitting from the input field takes the same path as the button.
    giftCodeInput->OnSubmit.Subscribe(this, &RedeemGiftCodeDialog::OnClickExchangeBtn);
    // A refusal answers the code that was sent, not the one being typed.
    giftCodeInput->OnValueChanged.Subscribe(this, [this] { checkGiftCodeText->SetActive(false); });
    // The settings close first, and this dialog opens from the callback of that close.
    SettingDialog::Instance->redeemBtn->SetOnClick(
        this, [] { Dialog::OnClickCloseDialog([] { Dialog::OpenRedeemGiftCodeDialog(); }); });
    // Checked at each start of the home scene, so the badge shows while at least one published
    // code can still be redeemed.
    MainMenuControl::OnInitScene.Subscribe(this, [] { ShowBadge(!GiftCodeManager::ListUnuseGiftCodes().empty()); });
}

void RedeemGiftCodeDialog::SetupDialog() {
    giftCodeInput->SetText("");
    checkGiftCodeText->SetActive(false);
    UpdateGiftCode();
}

void RedeemGiftCodeDialog::UpdateGiftCode() {
    const std::vector<GiftCodeStat> codes = GiftCodeManager::ListUnuseGiftCodes();
    // The first usable code with a url wins, in published order. Codes without one can still be
    // typed in, but are not announced.
    const auto announced = std::ranges::find_if(codes, [](const GiftCodeStat& code) { return !code.url.empty(); });
    Button* link = Find<Button>("giftCodeLink");
    link->SetInteractable(announced != codes.end());
    Find("haveGiftCode")->SetActive(announced != codes.end());
    // The link may still hold the handler of an earlier opening, but it was made non-interactable
    // above.
    if (announced == codes.end()) return;
    // Copies the url, because the list it comes from ends with this method.
    link->SetOnClick(this, [url = announced->url] {
        // The device opens nothing but http and https.
        if (!Engine::GetDevice().OpenPage(url)) NoticeText::ShowFlashText("tutorial", "page closed");
    });
}

void RedeemGiftCodeDialog::OnClickExchangeBtn() {
    const std::string code = giftCodeInput->GetText();
    const GiftCodeManager::CheckResult result = GiftCodeManager::CheckGiftCode(code);
    if (!result.IsOk()) return Refuse(result.errorKey);
    MusicManager::PlaySound("click_Xmas");
    // Recorded before the reward is shown, so entering the code again is refused from here on.
    GiftCodeManager::RecordExchange(code);
    const RewardCards cards = CardPackage::GetTotalCardsInPackage(result.idReward);
    // OweCards runs while the callback is being built, before the dialog closes, so the debt
    // exists before the view opens.
    Dialog::OnClickCloseDialog([cards, owed = OweCards(cards)] { ShowGift(cards, owed); });
}

void RedeemGiftCodeDialog::Refuse(const std::string& errorKey) {
    MusicManager::PlaySound("sfx_pave");
    // Clearing the field can raise OnValueChanged, which hides the message, so the message is
    // switched on last.
    giftCodeInput->SetText("");
    checkGiftCodeText->SetText({"general", errorKey});
    checkGiftCodeText->SetActive(true);
}

}  // namespace gw
