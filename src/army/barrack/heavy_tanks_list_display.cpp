/*
 * Draws the tank tab and handles its taps. UpdateListTank redraws when the manager's version
 * counter has moved, while taps call Redraw themselves. Redraw refreshes the cards, the team slots
 * and the team power, then raises the count of new tanks. `isChangingTeam` decides what a tap
 * means: in that mode it moves a tank in or out of the team, otherwise a tap on a card opens the
 * level panel. Cards go by roster position, but the team list stores each tank's `order`, so taps
 * on slots are converted first.
 */
#include "army/barrack/heavy_tanks_list_display.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "army/barrack/heavy_tank_recruitment_manager.hpp"
#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/heavy_tank_up_level_control.hpp"
#include "army/barrack/heavy_tank_up_tier_control.hpp"
#include "army/barrack/heavy_tank_upgrade_view.hpp"
#include "army/barrack/roster_access.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/home/user_manager.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {

namespace {

const BattleData& Army() {
    return *BattleDataManager::Instance->data;
}

}  // namespace

void HeavyTanksListDisplay::OnCreate() {
    Find<Button>("changeTeamBtn")->SetOnClick(this, &HeavyTanksListDisplay::OnClickChangeTeamBtn);
    Find<Button>("recruitTankBtn")->SetOnClick(this, [] { HeavyTankRecruitmentManager::Instance->OpenPanel(); });
    Find<Button>("fuseTankBtn")->SetOnClick(this, [] { HeavyTankUpTierControl::Instance->OpenPanel(); });
    for (Button* slot : Find("teamSlots")->GetAll<Button>()) {
        // The index is captured by value when the tab is created. UpdateHeavyTankInBattle numbers
        // the slots by the same sibling index, so the slots must keep their order in the scene.
        slot->SetOnClick(this, [this, index = slot->GetObject()->SiblingIndex()] { OnClickAvaTank(index); });
    }
}

void HeavyTanksListDisplay::UpdateListTank() {
    // The member starts at -1, so the first call draws as long as the manager's counter holds
    // another value.
    if (listHeavyTankUpdateVer == BattleDataManager::listHeavyTankUpdateVer) return;
    listHeavyTankUpdateVer = BattleDataManager::listHeavyTankUpdateVer;
    Redraw();
}

void HeavyTanksListDisplay::Redraw() {
    UpdateCards();
    UpdateHeavyTankInBattle();
    UpdateTeamPowerValue();
    OnCountNewTanks.Raise(static_cast<int>(std::ranges::count_if(Army().listHeavyTanksData, &HeavyTankData::isNew)));
}

void HeavyTanksListDisplay::UpdateCards() {
    // With a full team, a tap on a tank outside it would change nothing, since ToggleInTeam adds
    // only when there is room. Those cards are faded, and members stay tappable so that one can be
    // taken out.
    const bool onlyTeam = isChangingTeam && IsTeamFull();
    const auto show = [&](HeavyTankUpgradeView& card, int position) {
        card.GetObject()->name = fmt::format("tank{}", position);
        card.Setup1(position);
        card.SetInteractable(!onlyTeam || BattleDataManager::CheckInBattle(position));
        // The position is fixed in the handler and holds only for the present order of the roster,
        // so a change of order needs a new pass to bind the cards again.
        card.bgBtn->SetOnClick(this, [this, position] { OnClickCard(position); });
    };
    FillList<HeavyTankUpgradeView>(Find("tankGrid/content"), "widgets/unit-card", RosterPositions(), show);
    Find("noTankUpgradeObj")->SetActive(RosterSize() == 0);
    Find("tankHint")->SetActive(RosterSize() > 0);
}

void HeavyTanksListDisplay::UpdateHeavyTankInBattle() {
    const std::vector<int>& team = Army().listOrderHeavyTanksInBattle;
    for (Object* slot : Find("teamSlots")->Children()) {
        const int index = slot->SiblingIndex();
        // A slot is taken, vacant or locked. With 2 tanks in the team and 3 slots open, slots 0
        // and 1 are taken, slot 2 is vacant, and slot 3 and above are locked.
        const bool isTaken = index < std::ssize(team);
        const bool isLocked = index >= Army().slotHeavyTanks;
        slot->Get<Button>()->SetInteractable(isTaken);
        slot->Find("lock")->SetActive(isLocked);
        slot->Find("vacancy")->SetActive(!isTaken && !isLocked);
        slot->Find("member")->SetActive(isTaken);
        if (!isTaken) continue;

        // Team entries index `listHeavyTanksData` directly, so no roster position is needed here.
        const HeavyTankData& tank = *Army().listHeavyTanksData.at(team[index]);
        slot->Find<Image>("member")->SetPicture(LoadSource::IconBg(TankRarity(tank.id)));
        slot->Find<Image>("avatar")->SetPicture(UnitPortrait(ArmiesType::heavyTank, tank.id));
        slot->Find<HeavyTankStarView>("starView")->SetupTierStar(tank.tier);
        slot->Find("removeMark")->SetActive(isChangingTeam);
    }
}

void HeavyTanksListDisplay::UpdateTeamPowerValue() {
    const std::string power = TeamPower().DisplayNumber();
    Find<ChangeTextLanguageControl>("teamPower/label")->SetInserts({power});
    UserManager::Instance->powerTeamText->SetText(power);
}

void HeavyTanksListDisplay::OnClickChangeTeamBtn() {
    using LoadSource::ButtonSkin;
    MusicManager::PlaySound("01_ClickNext");
    isChangingTeam = !isChangingTeam;
    Find<Button>("changeTeamBtn")
        ->SetPicture(LoadSource::BtnImage(isChangingTeam ? ButtonSkin::Green : ButtonSkin::Teal));
    Find<ChangeTextLanguageControl>("changeTeamBtn/label")
        ->SetText({"battle field", isChangingTeam ? "done change team" : "change team"});
    Find<ChangeTextLanguageControl>("tankHint")
        ->SetText({"battle field", isChangingTeam ? "change team hint" : "tank list hint"});
    // The mode affects which cards can be tapped and whether the slots show `removeMark`, so both
    // have to be drawn again.
    Redraw();
}

void HeavyTanksListDisplay::OnClickCard(int position) {
    // Cleared before either path below redraws, so the card loses its mark with this tap.
    RosterAt(position).data->isNew = false;
    if (isChangingTeam) return OnClickTankCardWhenChangeTeam(position);
    Redraw();
    HeavyTankUpLevelControl::Instance->DisplayPanel(position);
}

// Outside the change mode a tap on a slot does nothing. The slot gives an `order`, which is turned
// into a roster position because ToggleInTeam expects one.
void HeavyTanksListDisplay::OnClickAvaTank(int slot) {
    if (isChangingTeam) OnClickTankCardWhenChangeTeam(RosterPositionOf(Army().listOrderHeavyTanksInBattle.at(slot)));
}

void HeavyTanksListDisplay::OnClickTankCardWhenChangeTeam(int position) {
    MusicManager::PlaySound("click_attack");
    ToggleInTeam(position);
    Redraw();
}

}  // namespace gw
