#include "ui/home/ui_main_menu_control.hpp"

#include "core/language/language_manager.hpp"
#include "core/language/text_run_hozirontal.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/home/hud_slide.hpp"
#include "ui/home/quick_chat_ticker.hpp"
#include "ui/home/tech_infor_board.hpp"

namespace gw {
namespace {

constexpr float hintPeriodSeconds = 13;
constexpr float hintShownSeconds = 3;
constexpr float missionIconFps = 24;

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

    Find<HudSlide>("leftUI")->OnArrive.Subscribe(this, [this] { quickMission->SetActive(true); });
    BindButtons();
}

void UIMainMenuControl::BindButtons() {}

void UIMainMenuControl::OnStart() {
    quickChat->OnGetNewMessage(LocalDataManager::localUserName, LanguageManager::Translate({"general", "join chat"}));
    StartTask(Master::PlayAnimationFPS(Find<Image>("quickMissionAnimImage"), LoadFrames("attention/quick_mission"),
                                       missionIconFps, {.isLoop = true}));
}

void UIMainMenuControl::InitFocusUI() {
    StartHint(isAutoCollect ? missionHint : autoCollectHint);
}

void UIMainMenuControl::StartHint(Hint& hint) {
    StopHint(hint);
    hint.task = StartTask(RepeatHint(hint));
}

void UIMainMenuControl::StopHint(const Hint& hint) {
    hint.task.Stop();
}

Task UIMainMenuControl::RepeatHint(Hint) {
    co_await RealSeconds(hintPeriodSeconds);
    for (;;) {
        co_await RealSeconds(hintShownSeconds);
        co_await RealSeconds(hintPeriodSeconds - hintShownSeconds);
    }
}

void UIMainMenuControl::SetAutoCollect(bool on) {
    isAutoCollect = on;
    autoCollectBtn->interactable = !on;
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
