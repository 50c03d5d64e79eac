/*
 * Reacts to battle events to teach spawning, the bonus and merging, one lesson at a time for each.
 * The spawn lesson loops from InitTutorial through OnSpawnTap and RefocusSpawnButton while
 * isSpawnGuide holds. Ready soldiers go through OnSoliderReady, which either unlocks their type or
 * darkens the field around a pair to merge. That hint lasts until the merged unit appears or the
 * battle ends, and hintedId remembers it meanwhile.
 */
#include "army/hud/battle_guide.hpp"

#include "army/barrack/get_army_panel.hpp"
#include "army/battle/battle_field_control.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/hud/spawn_soldier_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/heavy_tank_battle_field_manager.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

constexpr int topSolider = soliderKindCount - 1;
constexpr Vec2 spawnHolePos{-147.5f, 242};
constexpr Vec2 bottomRight{1, 0};
constexpr float spawnHoleSide = 1024;
constexpr float darkOpacity = 0.8f;
constexpr float darkFadeSeconds = 0.5f;

bool IsUnlocked(int id) {
    return BattleDataManager::Instance->IsSoliderUnlocked(id);
}

int FieldedCount(int id) {
    return static_cast<int>(SoldierBattleFieldManager::Instance->SolidersOf(id).size());
}

Object* SpawnButton() {
    return SpawnSoldierManager::Instance->spawnSoldierBtn->GetObject();
}

Button* BonusButton() {
    return SpawnSoldierManager::Instance->bonusSoldierBtn;
}

// Hands out a reference into the saved tutorial data, so assigning to the result records the
// lesson as learnt.
bool& KnowsBonus() {
    return TutorialDataManager::Instance->data->isBonusSoldier;
}

// The main button does nothing but close the box, so whatever should follow the notice belongs in
// `onClose`.
void OpenNotice(void (NormalSmallDialog::*preset)(), Action onClose) {
    const auto setup = [preset] {
        NormalSmallDialog* box = NormalSmallDialog::Instance;
        (box->*preset)();
        box->mainBtn->SetOnClick(box, [] { Dialog::OnClickCloseDialog(); });
    };
    Dialog::OpenNormalSmallDialog(setup, std::move(onClose));
}

}  // namespace

void BattleGuide::OnStart() {
    BattleFieldControl::OnStartGame.Subscribe(this, &BattleGuide::InitTutorial);
    BattleFieldControl::OnEndGame.Subscribe(this, [this] {
        isSpawnGuide = false;
        FocusPanelManager::SetOffFocusDarkPanel();
        EndMergeHint();
    });
    SpawnSoldierManager::OnClickSpawnSoldier.Subscribe(this, &BattleGuide::OnSpawnTap);
    // Takes the place of the spawn manager's own click handler until OnClickBonusBtnGuide puts
    // that back.
    if (!KnowsBonus()) BonusButton()->SetOnClick(this, &BattleGuide::OnClickBonusBtnGuide);

    // Once the last type is unlocked, later starts skip unlocking and merge hints. If it unlocks
    // during this battle, the subscriptions below stay, so the tank merge can still be hinted.
    if (IsUnlocked(topSolider)) return;
    SoldierBattleFieldManager::OnSoliderReady.Subscribe(this, &BattleGuide::OnSoliderReady);
    SoldierBattleFieldManager::OnSoliderSpawn.Subscribe(this, &BattleGuide::OnSoliderSpawn);
    HeavyTankBattleFieldManager::OnRandomNewTank.Subscribe(this, &BattleGuide::EndMergeHint);
}

void BattleGuide::InitTutorial() {
    isSpawnGuide = !IsUnlocked(1) && !SoldierBattleFieldManager::Instance->IsUpgradeable(0);
    if (isSpawnGuide) FocusSpawnButton();
}

void BattleGuide::FocusSpawnButton() {
    FocusPanelManager::SetFocusDarkPanel(spawnHolePos, bottomRight, spawnHoleSide, spawnHoleSide,
                                         Guard([] { NoticeEffectManager::SetFingerPointerCV(SpawnButton()); }));
}

// The spawn manager raises this event after counting the spawn, so a bonus point earned by this
// very tap is already seen here.
void BattleGuide::OnSpawnTap() {
    if (!KnowsBonus() && SpawnSoldierManager::Instance->HasBonus()) {
        NoticeEffectManager::SetFingerPointerCV(BonusButton()->GetObject());
    }
    if (!isSpawnGuide) return;
    NoticeEffectManager::SetOffFingerPointerCV(SpawnButton());
    FocusPanelManager::SetOffFocusDarkPanel();
    // With one soldier of type 0 afield the lesson goes on, and with two it is over, as they make
    // a pair.
    isSpawnGuide = FieldedCount(0) < 2;
    // Quick taps would otherwise leave several waits running, each focusing the button again.
    refocus.Stop();
    refocus = StartTask(RefocusSpawnButton());
}

Task BattleGuide::RefocusSpawnButton() {
    while (FocusPanelManager::IsShown()) co_await NextFrame();
    // Checked again after the wait, because the battle may have ended and cleared the flag.
    if (isSpawnGuide) FocusSpawnButton();
}

void BattleGuide::OnClickBonusBtnGuide() {
    if (!SpawnSoldierManager::Instance->HasBonus()) return;
    NoticeEffectManager::SetOffFingerPointerCV(BonusButton()->GetObject());
    KnowsBonus() = true;
    // Must come before the notice closes: the click made then has to reach the real handler, or it
    // would open this notice again.
    BonusButton()->SetOnClick(SpawnSoldierManager::Instance.Get(), &SpawnSoldierManager::OnClickBonusSoldierBtn);
    OpenNotice(&NormalSmallDialog::SetupBonusSoldierGuide, Guard([] { BonusButton()->Click(); }));
}

void BattleGuide::OnSoliderReady(int id) {
    if (!IsUnlocked(id)) return Unlock(id);
    // The last type has no next one to look up, so the saved tanks tell whether it was ever
    // merged. For the others the next type must also be absent from the field, since it can stand
    // there while still locked.
    const bool isFirstMerge = id == topSolider ? BattleDataManager::Instance->data->listHeavyTanksData.empty()
                                               : !IsUnlocked(id + 1) && FieldedCount(id + 1) == 0;
    if (isFirstMerge && FieldedCount(id) >= 2 && !hintedId) SuggestMerge(id);
}

void BattleGuide::Unlock(int id) {
    // A level of 0 marks the type as unlocked at its lowest level.
    BattleDataManager::Instance->data->listUpgradedSolidersLevel[id] = 0;
    if (id == 0) return;
    GetArmyPanel::ShowArmy(ShowedCardData::NewSoldier(id));
    if (id == topSolider) AnnounceSpecialFeatures();
    GAManager::TrackGetSolider(id);
}

void BattleGuide::AnnounceSpecialFeatures() {
    OpenNotice(&NormalSmallDialog::SetupOpenAutoAndDefenseBattleField, Guard([] {
        BattleFieldUIManager::Instance->SetStateSpecialFeature(true);
        NoticeEffectManager::SetFingerPointerCV(BattleFieldUIManager::Instance->Find("autoPlayBtn"));
    }));
}

void BattleGuide::SuggestMerge(int id) {
    hintedId = id;
    if (id == topSolider) {
        NoticeText::ShowFlashText("tutorial", "merge tank");
    } else {
        NoticeText::ShowFlashText("tutorial", "merge solider");
    }
    SetBlackPanel(true);
    SoldierBattleFieldManager::Instance->RaisePair(id);
    // During the opening show the camera is there already.
    if (BattleFieldControl::isGameRunning) BattleFieldControl::LookAtArmy();
}

// A merged soldier is one type above its pair: a hint for type 1 ends when type 2 spawns. With no
// hint up, the empty optional equals no number.
void BattleGuide::OnSoliderSpawn(int id) {
    if (hintedId == id - 1) EndMergeHint();
}

void BattleGuide::EndMergeHint() {
    hintedId.reset();
    SetBlackPanel(false);
    SoldierBattleFieldManager::Instance->LowerAll();
}

void BattleGuide::SetBlackPanel(bool isOn) {
    Object* panel = Find("blackGuidePanel");
    // A fade-out still running would switch the panel off on completion, even after a new hint had
    // switched it on.
    Tween::KillAll(panel);
    if (isOn) panel->SetActive(true);
    TweenManager::TweenOpacity(panel, isOn ? darkOpacity : 0, darkFadeSeconds).OnComplete([panel, isOn] {
        panel->SetActive(isOn);
    });
}

}  // namespace gw
