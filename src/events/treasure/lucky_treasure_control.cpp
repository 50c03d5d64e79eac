/*
 * Runs the card machine's panel: paying for a spin, rolling the reels and handing over the picked
 * card. A free or a diamond spin ends in RunAllLuckyMachine, which starts all reels together. Each
 * reel reports its stop and its pick back here, and Claim raises OnReceiveAward, which resets
 * every reel and allows the next spin. A separate guide points a finger at the way to more free
 * spins and takes it away after a few seconds.
 */
#include "events/treasure/lucky_treasure_control.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "economy/boosts/item_store_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "events/treasure/lucky_spinner_control.hpp"
#include "missions/mission_data_manager.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/effects/slide_in.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

constexpr float guideSeconds = 4;
constexpr std::string_view rollingSound = "12a_SpinDone";

// Looks the record up on each call, so no reference to it is kept between events.
const TechsData& Record() {
    return *TechDataManager::Instance->data;
}

}  // namespace

void LuckyTreasureControl::OpenSpinTechControl() {
    MusicManager::PlaySound("11_SpinCards");
    ItemStoreManager::Instance->OpenOnTab(ItemStoreManager::researchTab);
}

void LuckyTreasureControl::OnCreate() {
    researchBtn = Find<Button>("researchBtn");
    researchBtn->SetOnClick(this, &LuckyTreasureControl::OnClickRunMachineFree);
    auto* paidSpin = Find<PriceButton>("spinByDiamondBtn");
    paidSpin->SetPrice({CurrencyType::diamond, TechDataManager::diamondSpin});
    spinByDiamondBtn = paidSpin;
    spinByDiamondBtn->SetOnClick(this, &LuckyTreasureControl::AskForDiamonds);
    giftStoreBtn = Find<Button>("moreSpinsBtn");
    giftStoreBtn->SetOnClick(this, [] { GiftStoreControl::Instance->OpenOnTab(GiftStoreControl::cardTab); });
    for (LuckySpinnerControl* spinner : GetObject()->GetAll<LuckySpinnerControl>()) {
        luckySpinner.emplace_back(spinner);
        spinner->OnStop.Subscribe(this, &LuckyTreasureControl::OnReelStop);
        spinner->OnPick.Subscribe(this, &LuckyTreasureControl::ShowDetails);
        // Every reel listens to the award, so one claimed card clears all of them, including the
        // cards not picked.
        OnReceiveAward.Subscribe(spinner, &LuckySpinnerControl::ResetMachine);
    }

    // The panel has other tabs, and the slide-in belongs to this one only.
    ItemStoreManager::OnDisplayPanel.Subscribe(this, [this](int tab) {
        if (tab == ItemStoreManager::researchTab) AnimSetupLuckyTreasure();
    });
    ItemStoreManager::Instance->OnChangeStatePanel.Subscribe(this, &LuckyTreasureControl::UpdateFreeTurn);
    TechDataManager::OnChangeSpinTurn.Subscribe(this, &LuckyTreasureControl::UpdateFreeTurn);
    TechDataManager::AfterInitTimeDone.Subscribe(this, &LuckyTreasureControl::UpdateFreeTurn);
    TechDataManager::OnSpinMachineTimeChange.Subscribe(this, &LuckyTreasureControl::OnSpinMachineTime);
}

void LuckyTreasureControl::AnimSetupLuckyTreasure() {
    SlideIn(Find("npc"), {-576, 0});
    SlideIn(Find("btnPanel"), {680, 0});
    SlideIn(Find("spinMachineBg"), {0, 826});
}

void LuckyTreasureControl::UpdateFreeTurn() {
    const int turns = Record().freeTurnsToSpin;
    Find<ChangeTextLanguageControl>("researchText")->SetInserts({std::to_string(turns)});
    Find("cooldownText")->SetActive(!Record().HasFullSpins());
    // Shows the saved time at once, without waiting for the next tick of the clock.
    OnSpinMachineTime(Record().cooldownSpinMachineTime);
    if (turns > 0) {
        NoticeEffectManager::SetHighlight(researchBtn->GetObject());
    } else {
        NoticeEffectManager::SetOffHighlight(researchBtn->GetObject());
    }
}

void LuckyTreasureControl::OnSpinMachineTime(int seconds) {
    Find<ChangeTextLanguageControl>("cooldownText")->SetInserts({Master::ConvertSecond(seconds)});
}

void LuckyTreasureControl::Say(std::string key) {
    Find<ChangeTextLanguageControl>("npcText")->SetText({"lucky treasure", std::move(key)});
}

// The first reel can answer for all, because they are started in one loop and reset by one event.
// A reel counts as running until a card is claimed, so a new spin is also refused while cards wait
// to be picked.
bool LuckyTreasureControl::RefusesSpin() const {
    const bool isBusy = luckySpinner.front()->IsRunning();
    if (isBusy) NoticeText::ShowFlashText("lucky treasure", "machine is running");
    return isBusy;
}

// The turns are checked before the machine, so a player with none left is pointed to the gift
// store even during a spin. Nothing is counted or taken until both checks have passed.
void LuckyTreasureControl::OnClickRunMachineFree() {
    if (Record().freeTurnsToSpin <= 0) {
        NoticeText::ShowFlashText("lucky treasure", "cannot spin");
        return PointAt(giftStoreBtn->GetObject());
    }
    if (RefusesSpin()) return;
    MissionDataManager::ChangeDailyMissionValue(DailyMissionName::spinFree, 1);
    MissionDataManager::SpinFreeTreasure();
    RunAllLuckyMachine(true);
    TechDataManager::DecreaseSpinTurn(1);
    GAManager::TrackSpinTreasure(0);
}

void LuckyTreasureControl::AskForDiamonds() {
    Dialog::OpenNormalSmallDialog([this] {
        NormalSmallDialog::Instance->SetupToSpinCard(TechDataManager::diamondSpin);
        NormalSmallDialog::Instance->mainBtn->SetOnClick(this, &LuckyTreasureControl::OnClickSpinByDiamondBtn);
    });
}

void LuckyTreasureControl::OnClickSpinByDiamondBtn() {
    const Currency price{CurrencyType::diamond, TechDataManager::diamondSpin};
    // The order matters: a busy machine ends the test before any diamonds are taken. If the
    // payment fails, this returns with the dialog still open.
    if (RefusesSpin() || !UserAssetManager::SubtractCurrenciesUser(price)) return;
    MissionDataManager::ChangeDailyMissionValue(DailyMissionName::spinByDiamond, 1);
    Dialog::OnClickCloseDialog();
    RunAllLuckyMachine(false);
    GAManager::TrackSpinTreasure(TechDataManager::diamondSpin);
}

void LuckyTreasureControl::RunAllLuckyMachine(bool isSpinFree) {
    for (LuckySpinnerControl* spinner : luckySpinner) spinner->RunMachine(isSpinFree);
    MusicManager::PlaySound(rollingSound, {.loop = true});
    Say("say spinning");
}

// Runs once for each reel, so the sound ends with the first reel to stop and the later calls
// repeat the same steps.
void LuckyTreasureControl::OnReelStop() {
    MusicManager::StopSound(rollingSound);
    Say("say pick");
}

// The card is copied into both callbacks, since they can run after the reference passed in has
// gone.
void LuckyTreasureControl::ShowDetails(const RewardCard& card) {
    Dialog::OpenNormalSmallDialog([this, card] {
        NormalSmallDialog::Instance->SetupGetCard(GetInformationDescription(card));
        NormalSmallDialog::Instance->mainBtn->SetOnClick(this, [this, card] { Claim(card); });
    });
}

void LuckyTreasureControl::Claim(const RewardCard& card) {
    // The claim below resets the reels, so a second click on the button finds them idle and gives
    // no second card.
    if (!luckySpinner.front()->IsRunning()) return;
    Dialog::OnClickCloseDialog();
    GetCardPanel::ShowAndGetCard({card});
    OnReceiveAward.Raise();
    Say("say idle");
}

void LuckyTreasureControl::GuideGetFreeSpinTurn2(Object* packBtn) {
    // A target is set only while the guide runs. A player who opens the store after the finger has
    // gone therefore sees no pointer at the pack.
    if (guideTarget) PointAt(packBtn);
}

void LuckyTreasureControl::PointAt(Object* target) {
    // Clearing first takes the finger off the old target and stops its timer, which would
    // otherwise remove the new finger early. Each new target gets its full 4 seconds.
    ClearGuideGetFreeTurn();
    guideTarget = target;
    NoticeEffectManager::SetFingerPointerCV(target);
    guideGetFreeTurnCorou = StartTask(Master::WaitAndDoIE(guideSeconds, [this] { ClearGuideGetFreeTurn(); }));
}

void LuckyTreasureControl::ClearGuideGetFreeTurn() {
    guideGetFreeTurnCorou.Stop();
    // With no guide running, as on the first PointAt, there is no target and the finger is left
    // alone.
    if (guideTarget) NoticeEffectManager::SetOffFingerPointerCV(guideTarget);
    guideTarget = nullptr;
}

}  // namespace gw
