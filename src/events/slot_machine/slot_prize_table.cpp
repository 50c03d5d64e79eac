/*
 * Shows what each winning row would pay for the current bet and lights the row that was won.
 * `ShowPrizes` changes only the amounts and event tags, while `Light` controls input, opacity and
 * highlight, so either can be called without the other. A tap on the lit row goes out through
 * `OnTapLitRow`, and the listener handles the claim.
 */
#include "events/slot_machine/slot_prize_table.hpp"

#include <fmt/format.h>

#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

constexpr float fadedOpacity = 0.5f;
constexpr Vec2 litMargin{20, 24};

}  // namespace

void SlotPrizeTable::OnCreate() {
    for (int row = 0; row < SlotRules::rowCount; ++row) {
        Button* button = betSlotBtn[row] = Find<Button>(fmt::format("prizeRow{}", row));
        button->Find<Text>("coeffText")->SetText(fmt::format("x{}", SlotRules::rewardCoeff[row]));
        button->SetOnClick(this, [this, button] {
            // Checked again here, so that a click that reaches an unlit row raises nothing.
            if (button->IsInteractable()) OnTapLitRow.Raise();
        });
    }
}

void SlotPrizeTable::ShowPrizes(const Number& bet, bool isInEvent) {
    for (int row = 0; row < SlotRules::rowCount; ++row) {
        const Button* button = betSlotBtn[row];
        button->Find<Text>("betValueText")->SetText(bet.DisplayNumber());
        button->Find<Text>("rewardValueText")->SetText(SlotRules::Prize(bet, row, isInEvent).DisplayNumber());
        button->Find("x2Tag")->SetActive(isInEvent && SlotRules::CheckOpRewardEvent(row));
    }
}

// Relies on `loss` not being a row number. If row 2 wins, it stays at full opacity and the others
// fade to 0.5; on `loss` no row is lit and none fades.
void SlotPrizeTable::Light(int result) {
    for (int row = 0; row < SlotRules::rowCount; ++row) {
        const bool isLit = row == result;
        Object* line = betSlotBtn[row]->GetObject();
        betSlotBtn[row]->SetInteractable(isLit);
        // Rows are lower than a finger, so an unlit one would catch taps meant for its neighbour.
        line->SetTakesInput(isLit);
        line->SetOpacity(isLit || result == SlotRules::loss ? 1 : fadedOpacity);
        line->Find("claimTag")->SetActive(isLit);
        line->Find("stake")->SetActive(!isLit);
        if (isLit) {
            NoticeEffectManager::SetHighlight(line, litMargin);
        } else {
            NoticeEffectManager::SetOffHighlight(line);
        }
    }
}

}  // namespace gw
