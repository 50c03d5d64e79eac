/*
 * Runs a spin from bet to payout as a state machine. Idle lets the player choose a bet, Spinning
 * starts with the payment and lasts until the last reel lands, and PrizeWaiting keeps the winning
 * row lit until `Claim` pays. The result is drawn before the reels start, so they only act it out.
 * `betOpValue` follows the wallet in Idle and is frozen otherwise, because the prize is worked out
 * from it after the spin. Either way out, loss or claim, goes through `ResetAfterSpinDone`.
 */
#include "events/slot_machine/slot_machine_control.hpp"

#include <fmt/format.h>

#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "events/calendar/event_countdown.hpp"
#include "events/reels/reel.hpp"
#include "events/slot_machine/slot_machine_reward_dialog.hpp"
#include "events/slot_machine/slot_prize_table.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/slide_in.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/rewards/money_up.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

/// The symbols that pass between one reel's landing and the next.
constexpr int numberOfItemRun = 8;
constexpr int spinsBeforeReview = 6;

OnlEventsManager::OnlEvent& Wednesday() {
    return OnlEventsManager::Instance->slotMachineEvent;
}

}  // namespace

void SlotMachineControl::OnCreate() {
    FullSizePanel::OnCreate();
    ConstructionManager::GetBuilding(BuildingType::Survivor)->twPanel = this;
    betPrice = Find<SlotPrizeTable>("betPrice");
    betPrice->OnTapLitRow.Subscribe(this, &SlotMachineControl::OnClickBetSlotBtn);
    for (int order = 0; order < betCount; ++order) {
        betOpBtn[order] = Find<Button>(fmt::format("betBtn{}", order));
        betOpBtn[order]->Find<Text>("share")->SetText(fmt::format("{:.0f}%", SlotRules::betCoeff[order] * 100));
        betOpBtn[order]->SetOnClick(this, [this, order] { OnClickBetOpBtn(order); });
    }
    spinBtn = Find<PriceButton>("slotSpinBtn");
    spinBtn->SetPrice({CurrencyType::diamond, SlotRules::diamondPrice});
    spinBtn->Find<Text>("amount")->SetText(fmt::format("-{}", SlotRules::diamondPrice));
    spinBtn->SetOnClick(this, &SlotMachineControl::OnClickSpinBtn);
    Find<EventCountdown>("slotEventTime")->Follow(Wednesday());

    // Gold changes are ignored while the panel is closed; `ShowPanel` recomputes the bets when it
    // opens.
    UserAssetManager::OnChangeCurrencies.Subscribe(this, [this](CurrencyType type) {
        if (type == CurrencyType::gold && IsOpen()) UpdateBetOpValue();
    });
    OnlEventsManager::OnInitEventDone.Subscribe(this, &SlotMachineControl::UpdateRewardValue);
    Wednesday().OnTimeEventDone.Subscribe(this, &SlotMachineControl::UpdateRewardValue);
}

void SlotMachineControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    MusicManager::PlaySound("11_SpinCards");
}

void SlotMachineControl::ShowPanel() {
    AnimOpenPanel();
    // Reopening during a spin or with a prize waiting must not replace the message that belongs to
    // that state.
    if (state == State::Idle) Announce("welcome");
    UpdateBetOpValue();
}

void SlotMachineControl::AnimOpenPanel() {
    SlideIn(Find("titleImage"), {0, 300});
    SlideIn(Find("spinMachine"), {0, 960});
    SlideIn(betPrice->GetObject(), {-screenSize.x, 0});
    SlideIn(Find("betOption"), {screenSize.x, 0});
    SlideIn(Find("spinDesk"), {0, -300});
}

void SlotMachineControl::UpdateBetOpValue() {
    // The stake has to survive its own payment. If a share were 0.5 of 1000 gold, the bet would be
    // 500, and recomputing it from the remaining 500 would cut bet and prize by half.
    if (state != State::Idle) return;
    for (int order = 0; order < betCount; ++order) {
        betOpValue[order] = UserAssetManager::Balance(CurrencyType::gold) * SlotRules::betCoeff[order];
        betOpBtn[order]->Find<Text>("amount")->SetText(betOpValue[order].DisplayNumber());
    }
    UpdateRewardValue();
}

// Redraws from the stored bets without touching them, so it can run in any state, as it does when
// the event ends in the middle of a spin.
void SlotMachineControl::UpdateRewardValue() {
    Find("eventInforObj")->SetActive(Wednesday().IsInEvent());
    betPrice->ShowPrizes(betOpValue[currentBet], Wednesday().IsInEvent());
    Find("hlSelected")->SetParent(betOpBtn[currentBet]->GetObject());
}

void SlotMachineControl::OnClickBetOpBtn(int order) {
    if (state != State::Idle) return;
    MusicManager::PlaySound("01_ClickNext");
    currentBet = order;
    UpdateRewardValue();
}

void SlotMachineControl::SetState(State next) {
    state = next;
    spinBtn->SetInteractable(state == State::Idle);
    for (Button* button : betOpBtn) button->SetInteractable(state == State::Idle);
    // A row is lit only while a prize waits, so `currentResult` must be set before the state
    // changes to PrizeWaiting. Passing `loss` puts the lights out.
    betPrice->Light(state == State::PrizeWaiting ? currentResult : SlotRules::loss);
}

void SlotMachineControl::Announce(std::string key) {
    auto* marquee = Find<ChangeTextLanguageControl>("marqueeText");
    marquee->SetText({"slot machine", std::move(key)});
    TweenManager::ScaleBlinkEffect(marquee->GetObject());
}

void SlotMachineControl::OnClickSpinBtn() {
    if (state != State::Idle) return NoticeText::ShowFlashText("slot machine", "running");
    const std::vector<Currency> price{{CurrencyType::gold, betOpValue[currentBet]}, spinBtn->Price()};
    // Before the payment, whose change of the wallet must leave the bets as they are.
    SetState(State::Spinning);
    // A refused payment returns to Idle before a result is drawn or the spin is counted.
    if (!UserAssetManager::SubtractCurrenciesUser(price)) return SetState(State::Idle);
    Find<MoneyUp>("moneyUp")->ShowNegativeCurrency(price);
    MusicManager::PlaySound("11_SpinCards");
    Announce("good luck");

    // A reference into the shared data. The draw and the analytics see the number of spins before
    // this one, and the count goes up only afterwards, stopping at the integer limit instead of
    // overflowing.
    int& spins = TechDataManager::Instance->data->numberSpinSlotMachine;
    const SlotRules::Rates rates = SlotRules::ResultRate(BuildingManager::increaseWinningChanceSurvivorBar);
    currentResult = SlotRules::RandomResult(spins, rates);
    const SlotRules::Faces faces = SlotRules::RandomFaces(currentResult);
    for (int slotNumb = 0; slotNumb < SlotRules::reelCount; ++slotNumb) RunSlotMachine(slotNumb, faces[slotNumb]);
    GAManager::TrackSpinSlotMachine(spins, currentBet);
    spins = SaturatingAdd(spins, 1);
}

// Passing symbols are random decoration; only the last face comes from the drawn result.
void SlotMachineControl::RunSlotMachine(int slotNumb, int face) {
    const auto dress = [face](Object* cell, bool isLast) {
        const int symbol = isLast ? face : Random::Range(0, SlotRules::symbolCount);
        cell->Get<Image>()->SetPicture(LoadFrames("slots/symbol")[symbol]);
    };
    // Each reel rolls 8 symbols more than the one before it. At 0.1 seconds a symbol, reels 0, 1
    // and 2 land after 0.8, 1.6 and 2.4 seconds.
    Find<Reel>(fmt::format("slot{}", slotNumb))->Roll(numberOfItemRun * (slotNumb + 1), dress, [this, slotNumb] {
        OnReelLanded(slotNumb);
    });
}

void SlotMachineControl::OnReelLanded(int slotNumb) {
    // The highest reel has the longest roll and lands last, so its landing settles the spin.
    if (slotNumb == SlotRules::reelCount - 1) UpdateResultAfterRunMachine();
    // Reels keep rolling while the panel is closed, so a landing may find it shut; the result
    // still counts, but the particles are skipped.
    if (IsOpen()) Find<ParticleSystem>(fmt::format("effectSlot{}", slotNumb))->Play();
    MusicManager::PlaySound("troop_show");
}

void SlotMachineControl::UpdateResultAfterRunMachine() {
    if (currentResult == SlotRules::loss) {
        Announce("try again");
        return ResetAfterSpinDone();
    }
    // Opens the way to the prize: this makes the winning row tappable, and `Claim` pays in no
    // other state.
    SetState(State::PrizeWaiting);
    Announce(SlotRules::IsLuckyWin(currentResult) ? "jackpot" : "you win");
    ParticleSystem::PlayAll(Find("goldExplode"));
    if (SlotRules::IsLuckyWin(currentResult)) {
        int& wins = MissionDataManager::Instance->recordData->luckyWinTimes;
        wins = SaturatingAdd(wins, 1);
        RecordManager::UpdateLuckyPersonRecord(wins);
    }
    MissionDataManager::WinSlotMachine();
    GAManager::TrackWinSlotMachine(currentResult);
    MusicManager::PlaySound("reward_chapter_complete");
}

void SlotMachineControl::OnClickBetSlotBtn() {
    MusicManager::PlaySound("01_ClickNext");
    // The prize is fixed at this tap, with the event as it stands now, and captured by value so
    // that the dialog shows the same amount that `Claim` pays.
    const Number prize = SlotRules::Prize(betOpValue[currentBet], currentResult, Wednesday().IsInEvent());
    Dialog::OpenRewardSlotMachine([this, prize] {
        SlotMachineRewardDialog::Instance->rewardText->SetText(prize.DisplayNumber());
        SlotMachineRewardDialog::Instance->claimBtn->SetOnClick(this, [this, prize] { Claim(prize); });
    });
}

void SlotMachineControl::Claim(const Number& prize) {
    // The claim below ends in Idle, so a second tap on the button gets no further than this and
    // cannot pay twice.
    if (state != State::PrizeWaiting) return;
    // Read before the dialog closes, as the effect starts from the place of the reward text.
    const Vec2 from = SlotMachineRewardDialog::Instance->rewardText->GetObject()->WorldPosition();
    MoneyEffect::PlayMoneyEffect({CurrencyType::gold, prize}, from);
    Dialog::OnClickCloseDialog();
    Announce("welcome");
    ResetAfterSpinDone();
    // The count already includes the spin being claimed, so the request comes only when the sixth
    // spin wins. A loss on that spin never gets here, and later counts no longer match.
    if (TechDataManager::Instance->data->numberSpinSlotMachine == spinsBeforeReview) MainMenuControl::RequestReview();
}

void SlotMachineControl::ResetAfterSpinDone() {
    // Must come first, since `UpdateBetOpValue` returns at once in any other state. It then
    // catches up with the wallet changes ignored during the spin.
    SetState(State::Idle);
    UpdateBetOpValue();
}

}  // namespace gw
