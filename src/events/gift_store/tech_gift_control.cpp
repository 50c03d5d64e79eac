/*
 * Offers two card packs that are paid for by watching an ad and then cool down. A click opens a
 * view of the cards, its claim button starts the ad, and the ad's callback runs `Receive`, which
 * restarts the cooldown and shows a receipt before the cards. The seconds left live in
 * `TechDataManager`, and `ShowCooldown` redraws button, badge and highlight from them. The notes
 * must be added before the first `ShowCooldown`, which sets their values.
 */
#include "events/gift_store/tech_gift_control.hpp"

#include <algorithm>

#include "backend/ads/ad_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_package_view.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

// Both tables are indexed by pack number, so their order must match that of
// `listVideoRewardPgDatas`.
constexpr std::array<const char*, videoPackageCount> descriptions{"pg card treasure", "pg card buff"};
constexpr std::array<const char*, videoPackageCount> analyticsNames{"spin_turn_card", "SSR_tech_card"};

// Returns a reference into the shared data, so `Receive` can assign to it. `at` throws on a pack
// number out of range.
int& SecondsLeft(int pack) {
    return TechDataManager::Instance->data->cdPackageVR.at(pack);
}

int FullCooldown(int pack) {
    return GameData().listVideoRewardPgDatas.at(pack).adsCd;
}

std::string NoteName(int pack) {
    return "0" + std::to_string(pack);
}

}  // namespace

RewardCards TechGiftControl::PackageCards(int pack) {
    return CardPackage::GetTotalCardsInPackage(GameData().listVideoRewardPgDatas.at(pack).cardPackageId);
}

Object* TechGiftControl::Slot(int pack) const {
    return Find("cardPack" + std::to_string(pack));
}

Button* TechGiftControl::PackageBtn(int pack) const {
    return Slot(pack)->Find<Button>("packageBtn");
}

void TechGiftControl::OnCreate() {
    GiftStoreControl& store = *GiftStoreControl::Instance;
    for (int pack = 0; pack < videoPackageCount; ++pack) {
        store.building->notifControl.AddNote(NoteName(pack), {}, store.tabNotes[GiftStoreControl::cardTab]);
        PackageBtn(pack)->OnClick.Subscribe(this, [this, pack] { OnClickPackage(pack); });
    }
    store.OnOpenPanel.Subscribe(this, [this](int tab) {
        if (tab == GiftStoreControl::cardTab) ShowContents();
    });
    TechDataManager::AfterInitTimeDone.Subscribe(this, &TechGiftControl::InitPackVideoReward);
    // The event's second argument is ignored because `ShowCooldown` reads the seconds from the
    // data itself.
    TechDataManager::OnVideoRewardTimeChange.Subscribe(this, [this](int pack, int) { ShowCooldown(pack); });
}

void TechGiftControl::InitPackVideoReward() {
    for (int pack = 0; pack < videoPackageCount; ++pack) ShowCooldown(pack);
}

// A pack is ready once less than one second is left. The button is then clickable, the note counts
// 1 and the highlight is on; otherwise all three are off.
void TechGiftControl::ShowCooldown(int pack) {
    const int left = SecondsLeft(pack);
    const bool isReady = left < 1;
    Button* button = PackageBtn(pack);
    button->SetInteractable(isReady);
    button->Find("readyText")->SetActive(isReady);
    button->Find("cooldown")->SetActive(!isReady);
    button->Find<Text>("cdText/label")->SetText(Master::ConvertSecond(left));
    // The divisor is at least 1, so a pack configured with no cooldown does not divide by zero.
    // With 150 of 600 seconds left the image is filled to 0.25.
    const float share = static_cast<float>(left) / static_cast<float>(std::max(FullCooldown(pack), 1));
    button->Find<Image>("cdImage")->SetFillAmount(share);

    GiftStoreControl::Instance->building->notifControl.SetNoteValue(NoteName(pack), isReady ? 1 : 0);
    Object* target = button->GetObject();
    isReady ? NoticeEffectManager::SetHighlight2(target) : NoticeEffectManager::SetOffHighlight2(target);
}

void TechGiftControl::ShowContents() {
    for (int pack = 0; pack < videoPackageCount; ++pack)
        Slot(pack)->Find<CardPackageView>("packCards")->SetupListCards(PackageCards(pack));
    // Points the free spin guide at the spin pack whenever the card tab opens; `OnClickPackage`
    // clears it once that pack is clicked.
    LuckyTreasureControl::Instance->GuideGetFreeSpinTurn2(PackageBtn(spinPack)->GetObject());
}

void TechGiftControl::OnClickPackage(int pack) {
    const std::vector<TextData> texts{{"UI", "card package"}, {"reward video card", descriptions[pack]}};
    Dialog::OpenCardPackageView(PackageCards(pack), texts, [this, pack] {
        // The claim button is bound inside the setup hook, as it belongs to the dialog that is
        // being opened. `Receive` is static and needs only the pack number.
        CardPackageViewDialog::Instance->SetAdsBtnClaim()->SetOnClick(
            this, [this, pack] { AdManager::ShowRewardAd(Guard([pack] { Receive(pack); })); });
    });
    if (pack == spinPack) LuckyTreasureControl::Instance->ClearGuideGetFreeTurn();
}

void TechGiftControl::Receive(int pack) {
    const RewardCards cards = PackageCards(pack);
    // The cards are recorded as owed before the cooldown starts and before any dialog opens. The
    // hook at the end shows them only if `Take` succeeds.
    const OwedReward owed = OweCards(cards);
    // The length goes into the shared data first, since the next call is given only the pack
    // number.
    SecondsLeft(pack) = FullCooldown(pack);
    TechDataManager::CoolDownVideoRewardPack(pack);
    GAManager::TrackGetVideoPackageReward(analyticsNames[pack]);

    // Only the spin pack reports spins, taken from its first card. The empty check must come
    // before `front`, which is undefined on an empty list.
    const int spins = pack == spinPack && !cards.empty() ? SaturateToInt(cards.front().CoefficientValue()) : 0;
    const auto setup = [pack, spins] {
        NormalSmallDialog* box = NormalSmallDialog::Instance;
        box->SetupReceiveVRPackage(pack, spins);
        box->mainBtn->SetOnClick(box, [] { Dialog::OnClickCloseDialog(); });
    };
    // Closes the card view before the receipt opens; the other way round, the receipt would
    // already be open when the close call came.
    Dialog::OnClickCloseDialog();
    Dialog::OpenNormalSmallDialog(setup, [cards, owed] {
        if (owed.Take()) GetCardPanel::ShowAndGetCard(cards);
    });
}

}  // namespace gw
