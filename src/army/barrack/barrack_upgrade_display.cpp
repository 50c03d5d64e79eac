/*
 * Runs a panel with a soldier page and a tank page, and keeps a count badge on the tank tab.
 * Creation looks up the pages and subscribes to events, while the pages are filled later, when
 * MainMenuControl raises its setup event. A count of new tanks goes from heavyTankManager into the
 * building's notifControl under tankTabNote, and ShowTankTabBadge reads it back from there to draw
 * the badge.
 */
#include "army/barrack/barrack_upgrade_display.hpp"

#include "army/barrack/heavy_tanks_list_display.hpp"
#include "army/barrack/panel_armies_upgrade_display.hpp"
#include "army/barrack/soldiers_upgrade_display.hpp"
#include "core/media/music_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/gold_mine/panel_upgrade_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/widgets/tab_row.hpp"

namespace gw {

namespace {

constexpr int soldierTab = 0;
constexpr int tankTab = 1;
/// Counts the new tanks.
constexpr const char* tankTabNote = "tank tab";
constexpr Vec2 badgePos{20, -20};
constexpr Vec2 topLeft{0, 1};

// Goes through PanelArmiesUpgradeDisplay::Instance, which must exist before InitNote or
// ShowTankTabBadge runs.
BuildingManager& Building() {
    return *PanelArmiesUpgradeDisplay::Instance->building;
}

}  // namespace

void BarrackUpgradeDisplay::OnCreate() {
    FullSizePanel::OnCreate();
    armiesTabs = Find<TabRow>("armiesTabs");
    soldierManager = Find<SoldiersUpgradeDisplay>("soldierPage");
    heavyTankManager = Find<HeavyTanksListDisplay>("tankPage");
    armiesTabs->OnSelect.Subscribe(this, [this](int tab) { SetupArmiesTab(tab == soldierTab); });
    Find<Button>("soldierTab")->OnClick.Subscribe(this, [] { MusicManager::PlaySound("ui_button_alliance_manage"); });
    Find<Button>("tankTab")->OnClick.Subscribe(this, [] { MusicManager::PlaySound("click_barrack"); });
    MainMenuControl::AfterTechsAndConstructorEffectSetup.Subscribe(this, &BarrackUpgradeDisplay::InitBarrack);
    SetupArmiesTab(true);
}

void BarrackUpgradeDisplay::InitBarrack() {
    // The note and its subscription come first, so that a count raised during UpdateListTank finds
    // both in place.
    InitNote();
    heavyTankManager->UpdateListTank();
    soldierManager->InitPanel();
}

void BarrackUpgradeDisplay::InitNote() {
    Building().notifControl.AddNote(tankTabNote, Guard([this] { ShowTankTabBadge(); }), Building().towerNote);
    heavyTankManager->OnCountNewTanks.Subscribe(
        this, [](int count) { Building().notifControl.SetNoteValue(tankTabNote, count); });
}

void BarrackUpgradeDisplay::ShowTankTabBadge() {
    const int count = Building().notifControl.GetChildValue(tankTabNote);
    // Zero takes the icon off instead of showing a 0.
    if (count == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(armiesTabs->Tab(tankTab));
    NoticeEffectManager::SetNoticeNumberIcon(armiesTabs->Tab(tankTab), count, true, badgePos, topLeft);
}

void BarrackUpgradeDisplay::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    MusicManager::PlaySound("06_MenuOpen");
}

void BarrackUpgradeDisplay::OpenOnTankTab() {
    Instance->OpenPanel();
    Instance->SetupArmiesTab(false);
}

void BarrackUpgradeDisplay::ShowPanel() {
    PanelUpgradeControl::Instance->bannerBtn->SetActive(true);
    heavyTankManager->UpdateListTank();
}

// Keeps exactly one page active. Taps on the tab row arrive here too, through OnSelect, where any
// index but 0 means the tank page.
void BarrackUpgradeDisplay::SetupArmiesTab(bool isSoliderTab) {
    armiesTabs->Select(isSoliderTab ? soldierTab : tankTab);
    soldierManager->SetActive(isSoliderTab);
    heavyTankManager->SetActive(!isSoliderTab);
}

}  // namespace gw
