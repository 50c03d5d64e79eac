/*
 * Wires the home HUD's buttons to their features and runs the two hints that point at what to do
 * next. `OnCreate` looks up the parts and subscribes to the countdowns; each hint is a looping
 * task that shows and hides a pointer on its target. `isAutoCollect` picks the hint to start, and
 * `isHeld` mutes both without stopping their loops.
 */
#include "ui/home/ui_main_menu_control.hpp"

#include "core/language/text_run_hozirontal.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/master.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "events/slot_machine/slot_machine_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/quick_chat_ticker.hpp"
#include "ui/home/tech_infor_board.hpp"

namespace gw {
namespace {

constexpr float hintPeriodSeconds = 13;
constexpr float hintShownSeconds = 3;

}  // namespace

void UIMainMenuControl::OnCreate() {
    giftStoreBtn = Find<Button>("giftStoreBtn");
    benefitsBtn = Find<Button>("benefitsBtn");
    eventsBtn = Find<Button>("eventsBtn");
    eventTimeText = Find<Text>("eventTimeText");
    buildFactory = Find<Button>("buildFactory");
    researchTech = Find<Button>("researchTech");
    autoCollectBtn = Find<Button>("autoCollectBtn");
    autoCollectText = Find<Text>("autoCollectText");
    quickMission = Find("quickMission");
    quickMissionBg = Find<Button>("quickMissionBg");
    quickMissionText = Find<TextRunHozirontal>("quickMissionText");
    quickChat = Find<QuickChatTicker>("quickChat");
    inforTechBoard = Find<TechInforBoard>("inforTechBoard");
    autoCollectHint = {.target = Find("autoCollectFactory"), .hasFinger = true};
    missionHint = {.target = quickMissionBg->GetObject()};

    GoldMineControl::OnAutoCollectChangeTime.Subscribe(this, &UIMainMenuControl::ActionOnTimeAutoCollectChange);
    OnlEventsManager::OnMinTimeEventRun.Subscribe(this, &UIMainMenuControl::UpdateMinTime);
    OnlEventsManager::OnHasNoEvent.Subscribe(this, [this] { eventTimeText->SetText(""); });
    BindButtons();
}

void UIMainMenuControl::BindButtons() {
    buildFactory->SetOnClick(this, [] {
        // Looked up at each tap, so the button follows whichever site is next by then; with none,
        // the tap does nothing.
        if (GoldFactoryControl* site = GoldMineControl::Instance->nextGoldFactory) site->OnClickBuildBtn();
    });
    autoCollectBtn->SetOnClick(this, GoldMineControl::OpenDialogAutoCollect);
    eventsBtn->SetOnClick(this, [] { Dialog::OpenEventsDialog(); });
    Find<Button>("slotMachine")->SetOnClick(this, [] { SlotMachineControl::Instance->OpenPanel(); });
    researchTech->SetOnClick(this, LuckyTreasureControl::OpenSpinTechControl);
    Find<Button>("huntZombieBtn")->SetOnClick(this, [] { LoadSceneManager::LoadScene(SceneName::ZombieHunt); });
}

void UIMainMenuControl::OnStart() {
    NoticeEffectManager::SetSquareEffect(autoCollectBtn->GetObject());
}

void UIMainMenuControl::InitFocusUI() {
    // The choice rests on the last call of `SetAutoCollect`; before the first one the flag is
    // false, and the auto-collect hint starts.
    StartHint(isAutoCollect ? missionHint : autoCollectHint);
}

void UIMainMenuControl::StartHint(Hint& hint) {
    // The assignment below replaces the handle to the old loop, so that loop must be stopped while
    // it can still be reached.
    StopHint(hint);
    hint.task = StartTask(RepeatHint(hint));
}

void UIMainMenuControl::StopHint(const Hint& hint) {
    hint.task.Stop();
    // The task may be stopped while its pointer shows, and then its own line to hide it will not
    // run.
    NoticeEffectManager::SetOffFingerPointerCV(hint.target);
}

Task UIMainMenuControl::RepeatHint(Hint hint) {
    co_await RealSeconds(hintPeriodSeconds);
    for (;;) {
        // Tested at each turn: the pointer comes at 13, 26 and 39 seconds and stays for 3. A held
        // turn is skipped but the loop keeps its beat, so after a release the pointer waits for
        // the next turn.
        if (!isHeld)
            NoticeEffectManager::SetFingerPointerCV(hint.target, {}, NoticeEffectManager::middle, hint.hasFinger);
        co_await RealSeconds(hintShownSeconds);
        NoticeEffectManager::SetOffFingerPointerCV(hint.target);
        co_await RealSeconds(hintPeriodSeconds - hintShownSeconds);
    }
}

void UIMainMenuControl::HoldHints(bool held) {
    isHeld = held;
    if (!held) return;
    // Hides a pointer that is up now; `isHeld` alone would act from the next turn on.
    NoticeEffectManager::SetOffFingerPointerCV(autoCollectHint.target);
    NoticeEffectManager::SetOffFingerPointerCV(missionHint.target);
}

void UIMainMenuControl::SetAutoCollect(bool on) {
    // A running hint is not switched here; `InitFocusUI` reads the flag when it is next called.
    isAutoCollect = on;
    autoCollectBtn->SetInteractable(!on);
    autoCollectBtn->Find<Image>("icon")->SetPicture(on ? "ui/icon/auto_collect" : "ui/icon/auto_collect_off");
    autoCollectBtn->Find("caption")->SetActive(!on);
    autoCollectText->SetActive(on);
}

void UIMainMenuControl::ActionOnTimeAutoCollectChange(int seconds) {
    autoCollectText->SetText(Master::ConvertSecond2(seconds));
}

void UIMainMenuControl::UpdateMinTime(int seconds) {
    eventTimeText->SetText(Master::ConvertSecond(seconds));
}

}  // namespace gw
