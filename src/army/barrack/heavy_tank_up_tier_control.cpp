/*
 * Lets the player pick a tank and two materials, then fuses them. The whole screen is drawn from
 * choice: it is empty at first, then holds a source, then fills with materials, and the click
 * handlers change it and call Redraw. It stores roster positions, which hold only while the roster
 * keeps its order, so UpdateInforPanel drops it whenever the panel is shown and after each fusion
 * or collected tank.
 */
#include "army/barrack/heavy_tank_up_tier_control.hpp"

#include <fmt/format.h>

#include "army/barrack/get_army_panel.hpp"
#include "army/barrack/heavy_tank_upgrade_view.hpp"
#include "army/barrack/roster_access.hpp"
#include "army/barrack/tank_levelling.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "economy/cards/reward_view_dialog.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {

namespace {

/// The refund is owed from here on, and paid however its dialog goes.
void OfferRefund(const std::vector<Currency>& refund) {
    const OwedReward owed([refund] {
        for (const Currency& part : refund) UserAssetManager::AddCurrenciesUser(part);
    });
    RewardViewDialog* dialog = RewardViewDialog::Instance;
    const auto grant = [=] {
        // If the refund is no longer owed, a further call plays no money effect.
        if (!owed.Take()) return;
        const Vec2 from = dialog->rewardsView->GetObject()->WorldPosition();
        for (const Currency& part : refund) MoneyEffect::PlayMoneyEffect(part, from);
    };
    const auto bindClaim = [dialog] {
        // The button only closes the dialog; the money effect is left to grant, which the dialog
        // receives separately.
        dialog->SetNormalBtnClaim()->SetOnClick(dialog, [] { Dialog::OnClickCloseDialog(); });
    };
    Dialog::OpenRewardViewDialog(refund, {{"battle field", "topic refund"}, {"battle field", "description refund"}},
                                 bindClaim, grant);
}

}  // namespace

void HeavyTankUpTierControl::OnCreate() {
    FullSizePanel::OnCreate();
    sourceCard = Find<HeavyTankUpgradeView>("sourceSlot");
    sourceCard->bgBtn->SetOnClick(this, &HeavyTankUpTierControl::OnClickSourceCard);
    for (int slot = 0; slot < FusionChoice::slotCount; ++slot) {
        materialCards[slot] = Find<HeavyTankUpgradeView>(fmt::format("materialSlot{}", slot));
        // The slot is captured by value, so each card reports its own index after the loop has
        // moved on.
        materialCards[slot]->bgBtn->SetOnClick(this, [this, slot] { OnClickMaterialCard(slot); });
    }
    Find<Button>("fuseBtn")->SetOnClick(this, &HeavyTankUpTierControl::OnClickFuse);
    Find<Button>("collectTankBtn")->SetOnClick(this, &HeavyTankUpTierControl::OnClickCollect);
}

void HeavyTankUpTierControl::ShowPanel() {
    ArmySubPanel::ShowPanel();
    UpdateInforPanel();
}

void HeavyTankUpTierControl::UpdateInforPanel() {
    choice.reset();
    Redraw();
}

void HeavyTankUpTierControl::Redraw() {
    using LoadSource::ButtonSkin;
    if (choice) {
        sourceCard->Setup2(choice->source, true);
    } else {
        sourceCard->SetupDefaulFusedCard(true);
    }
    for (int slot = 0; slot < FusionChoice::slotCount; ++slot) DrawMaterialSlot(slot);
    DrawGrid();

    const bool isReady = choice && choice->IsComplete();
    // Grey is only a look: the button still takes clicks, and OnClickFuse answers with a notice of
    // what is missing.
    Find<Button>("fuseBtn")->SetPicture(LoadSource::BtnImage(isReady ? ButtonSkin::Green : ButtonSkin::Grey));
    Find<ChangeTextLanguageControl>("fusionStep")
        ->SetText({"battle field", isReady  ? "materials chosen"
                                   : choice ? "choose material"
                                            : "choose source"});
    Find<ChangeTextLanguageControl>("emptyFusionGrid/message")
        ->SetText({"battle field", isReady  ? "ready to fuse"
                                   : choice ? "no material"
                                            : "no tank"});
}

// The cases go from least to most specific need: an empty card without a source, the chosen
// material if there is one, then a hint of what the slot wants. The hint names the source's own
// kind when sameId is set, and otherwise just a tier.
void HeavyTankUpTierControl::DrawMaterialSlot(int slot) {
    HeavyTankUpgradeView& card = *materialCards[slot];
    if (!choice) return card.SetupDefaulFusedCard(false);
    if (const std::optional<int> material = choice->materials[slot]) return card.Setup2(*material, true);
    const MaterialCondition condition = choice->conditions[slot];
    if (condition.sameId) return card.SetupMaterialCard(RosterAt(choice->source).data->id, condition.tier);
    card.SetupMaterialCard(condition.tier);
}

void HeavyTankUpTierControl::DrawGrid() {
    std::vector<int> offered;
    for (const int position : RosterPositions()) {
        // Without a source every tank is offered. With one, a tank must fit a free slot, so the
        // grid empties once both slots are filled and the message reads "ready to fuse".
        if (!choice || choice->SlotFor(position)) offered.push_back(position);
    }
    auto* grid = Find<ScrollList>("fusionGrid");
    FillList<HeavyTankUpgradeView>(grid->Content(), "widgets/unit-card", offered,
                                   [this](HeavyTankUpgradeView& card, int position) {
                                       card.GetObject()->name = fmt::format("candidate{}", position);
                                       card.Setup2(position);
                                       card.bgBtn->SetOnClick(this, [this, position] { OnClickNormalCard(position); });
                                   });
    grid->ScrollToStart();
    Find("emptyFusionGrid")->SetActive(offered.empty());
}

// The first click sets the source and later ones fill the slots. A refused click returns before
// Redraw, as the choice is then the same as before: a source whose tier cannot be raised leaves it
// empty.
void HeavyTankUpTierControl::OnClickNormalCard(int position) {
    MusicManager::PlaySound("01_ClickNext");
    if (!choice) {
        choice = FusionChoice::ForSource(position);
        if (!choice) return NoticeText::ShowFlashText("battle field", "cannot fuse tier");
    } else if (const std::optional<int> slot = choice->SlotFor(position)) {
        choice->materials[*slot] = position;
    } else {
        return NoticeText::ShowFlashText("battle field", choice->IsComplete() ? "full material" : "wrong material");
    }
    Redraw();
}

void HeavyTankUpTierControl::OnClickSourceCard() {
    MusicManager::PlaySound("01_ClickNext");
    // The materials go with the source, because their candidates were worked out for that tank.
    if (choice) UpdateInforPanel();
}

void HeavyTankUpTierControl::OnClickMaterialCard(int slot) {
    MusicManager::PlaySound("01_ClickNext");
    if (!choice || !choice->materials[slot]) return;
    // The source and the other material stay. If slot 0 is freed while slot 1 is filled, the next
    // fitting tank goes to slot 0.
    choice->materials[slot].reset();
    Redraw();
}

void HeavyTankUpTierControl::OnClickFuse() {
    MusicManager::PlaySound("click_attack");
    if (!choice) return NoticeText::ShowFlashText("battle field", "no source");
    if (!choice->IsComplete()) return NoticeText::ShowFlashText("battle field", "no enough material");

    const int first = *choice->materials[0];
    const int second = *choice->materials[1];
    // Holding the data itself keeps the tank within reach after UpTierTank, when its old position
    // may no longer be right.
    const std::shared_ptr<HeavyTankData> tank = RosterAt(choice->source).data;
    // Worked out before the fusion, which uses up both materials and with them the levels to be
    // refunded.
    const std::vector<Currency> refund = RefundFor({RosterAt(first).data.get(), RosterAt(second).data.get()});
    BattleDataManager::Instance->UpTierTank(choice->source, first, second);
    if (!refund.empty()) OfferRefund(refund);
    // Reads the tier after the fusion, so the card shows the raised one.
    GetArmyPanel::ShowArmy(ShowedCardData::OwnedTank(tank->id, tank->tier, tank->level));
    UpdateInforPanel();
}

void HeavyTankUpTierControl::OnClickCollect() {
    MusicManager::PlaySound("01_ClickNext");
    const int id = GetRandomIdTank();
    BattleDataManager::Instance->AddHeavyTankData(id);
    GetArmyPanel::ShowArmy(ShowedCardData::NewTank(id, false));
    // A new tank can shift roster positions, so a choice in progress is dropped.
    UpdateInforPanel();
}

}  // namespace gw
