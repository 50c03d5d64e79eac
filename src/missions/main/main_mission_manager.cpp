/*
 * Runs the current chapter on screen, from its task rows and the HUD bar to its payouts. OnStart
 * takes the saved record, StartChapter looks up the chapter, and Refresh redraws rows, notes and
 * bar when progress or the language changes. Claiming a task marks it and shows its cards; when no
 * task is left unclaimed, the chapter dialog, the chapter's cards and the move to the next chapter
 * follow, each from the callback of the step before. In the first chapter a finger also points at
 * the bar and makes way for guides.
 */
#include "missions/main/main_mission_manager.hpp"

#include <fmt/format.h>

#include "backend/analytics/ga_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/language/text_run_hozirontal.hpp"
#include "core/toolbox/routines.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "missions/benefits/benefit_reward_control.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/main/main_mission_element_view.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/task_text.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

constexpr float pointerPauseSeconds = 5;
constexpr Vec2 highlightMargin{40, 40};
/// On the bar: a task under way, and one that is done.
constexpr std::array missionTextColor{Color{1, 1, 1, 1}, Color{0.62f, 0.95f, 0.4f, 1}};

NumberNotification& Notes() {
    return BenefitRewardControl::Instance->building->notifControl;
}

// The order makes the name unique to its row. InitNote and ShowTask both build it here, so a note
// is set under the same name it was added with.
std::string NoteName(int order) {
    return fmt::format("{}{}", BenefitRewardControl::missionTab, order);
}

Object* QuickMissionBtn() {
    return UIMainMenuControl::Instance->quickMissionBg->GetObject();
}

RewardCards TaskReward(const MainMissionChapter& chapter, int order) {
    return CardPackage::GetTotalCardsInPackage(chapter.Stats().idReward[order]);
}

RewardCards ChapterReward(const MainMissionChapter& chapter) {
    return CardPackage::GetTotalCardsInPackages(chapter.Stats().completeMissionRewards);
}

TextData Description(const MainMissionChapter& chapter, int order) {
    return DescribeTask(chapter.missionType[order], chapter.MileStone(order));
}

}  // namespace

// Chapters are stored from 0 and shown from 1: a stored 2 reads as 3, while its title is looked up
// as "chapter title 2". The number comes from the shared record, so the completion dialog can call
// this without a manager at hand.
void MainMissionManager::SetupTitleChapter(Object* heading) {
    const int number = MissionDataManager::Instance->mainData->currentMainMissionChapter;
    heading->Find<ChangeTextLanguageControl>("chapterText")
        ->SetText({"benefit reward", "chapter", {std::to_string(number + 1)}});
    heading->Find<ChangeTextLanguageControl>("chapterTitleText")
        ->SetText({"benefit reward", fmt::format("chapter title {}", number)});
}

void MainMissionManager::OnCreate() {
    for (int order = 0; order < tasksPerChapter; ++order) {
        auto* row = Find<MainMissionElementView>(fmt::format("task{}", order));
        // The order is captured by value, so each button keeps the number of its own row after the
        // loop has moved on.
        row->activeBtn->SetOnClick(this, [this, order] { OnClickActiveBtn(order); });
        row->rewardBtn->SetOnClick(this, [this, order] { ShowTaskReward(order); });
        missionElement.emplace_back(row);
    }
}

void MainMissionManager::OnStart() {
    data = MissionDataManager::Instance->mainData;
    // The notes are added before StartChapter, whose Refresh already sets their values.
    InitNote();
    UIMainMenuControl::Instance->quickMissionBg->SetOnClick(this, &MainMissionManager::OnClickQuickMission);
    MissionDataManager::OnMainMissionChangeValue.Subscribe(this, &MainMissionManager::Refresh);
    LanguageManager::OnChangeLanguage.Subscribe(this, &MainMissionManager::Refresh);
    MainMissionContent::OnBuildConstructionMission.Subscribe(this, &MainMissionManager::ActionOnDoMission);
    Guide::OnGuiding.Subscribe(this, &MainMissionManager::OnGuiding);

    // The last visit may have ended while the chapter's cards were being shown, or just before.
    if (data->isShowMainMissionReward) data->MoveToNextChapter();
    StartChapter();
    ShowPointer();
    // All tasks claimed with the chapter's reward flag still unset means that the last visit ended
    // before the completion dialog was closed. It opens again here, since no further claim would
    // bring it up.
    CompleteIfAllClaimed();
}

void MainMissionManager::InitNote() {
    for (int order = 0; order < tasksPerChapter; ++order) {
        // A note at zero takes the highlight off the row's button, and any other value puts it on.
        const auto showHighlight = [this, order] {
            Object* button = missionElement[order]->activeBtn->GetObject();
            if (Notes().GetChildValue(NoteName(order)) == 0) return NoticeEffectManager::SetOffHighlight(button);
            NoticeEffectManager::SetHighlight(button, highlightMargin);
        };
        Notes().AddNote(NoteName(order), Guard(showHighlight),
                        BenefitRewardControl::Instance->tabNotes[BenefitRewardControl::missionTab]);
    }
}

// The chapter is read only after SetupCurrentChapter has brought it in line with the record. With
// no chapter left, the list and the bar give way to the message that all are done, and Refresh
// does nothing.
void MainMissionManager::StartChapter() {
    MissionDataManager::SetupCurrentChapter();
    chapter = MissionDataManager::Instance->currentMainMissionChapter;
    Find("chapterList")->SetActive(chapter != nullptr);
    Find("allChaptersDone")->SetActive(!chapter);
    UIMainMenuControl::Instance->quickMission->SetActive(chapter != nullptr);
    if (chapter) SetupTitleChapter(Find("chapterList"));
    Refresh();
}

void MainMissionManager::Refresh() {
    // The subscriptions outlast the final chapter, so a change of language can still arrive when
    // there is nothing to draw.
    if (!chapter) return;
    for (int order = 0; order < tasksPerChapter; ++order) ShowTask(order);
    UpdateQuickMission();
}

void MainMissionManager::ShowTask(int order) {
    missionElement[order]->Show(*chapter, order, *data);
    // The note stands at 1 only between finishing the task and claiming it, so a claim followed by
    // Refresh clears it.
    Notes().SetNoteValue(NoteName(order), chapter->CanClaim(order, *data) ? 1 : 0);
}

// The same button leads to a task and later claims it. The claim action is attached in the view's
// setup step; rewardBtn opens the same view without that step, just to show the cards. A claimed
// task never gets here from its row, as Show makes the button unresponsive.
void MainMissionManager::OnClickActiveBtn(int order) {
    if (!chapter->CanClaim(order, *data)) return MainMissionContent::Instance->Go(chapter->missionType[order]);
    ShowTaskReward(order, Guard([this, order] {
                       CardPackageViewDialog::Instance->SetNormalBtnClaim()->SetOnClick(
                           this, [this, order] { ClaimTaskReward(order); });
                   }));
}

void MainMissionManager::ShowTaskReward(int order, Action onSetup) const {
    Dialog::OpenCardPackageView(TaskReward(*chapter, order), CardPackageViewDialog::RewardTexts(), std::move(onSetup));
}

// The claim is recorded before the cards appear, so CanClaim is already false and the row redrawn
// while they are on screen. The check for a finished chapter waits until the cards are done, which
// keeps its dialog from opening over them.
void MainMissionManager::ClaimTaskReward(int order) {
    Dialog::OnClickCloseDialog();
    data->isGetMainMissionReward[order] = true;
    Refresh();
    GetCardPanel::ShowAndGetCard(TaskReward(*chapter, order), Guard([this] { CompleteIfAllClaimed(); }));
}

void MainMissionManager::CompleteIfAllClaimed() {
    // This tests whether there is a task at all, not its number, so an unclaimed task 0 also holds
    // the chapter open.
    if (!chapter || chapter->CurrentQuickMission(*data)) return;
    Dialog::OpenCompleteMainMissionDialog(ChapterReward(*chapter), {}, Guard([this] { GiveChapterReward(); }));
}

void MainMissionManager::GiveChapterReward() {
    GAManager::TrackDoneMainMission(chapter->idChapter);
    // Raised before the cards are shown: if the visit ends while they are up, OnStart sees the
    // flag and moves on, and the reward is not offered a second time.
    data->isShowMainMissionReward = true;
    GetCardPanel::ShowAndGetCard(ChapterReward(*chapter), Guard([this] { MoveToNextChapter(); }));
}

void MainMissionManager::MoveToNextChapter() {
    // The finished chapter has to be looked at first, as StartChapter replaces the pointer.
    // Leaving chapter 0 ends the bar's own finger and starts the home screen's focus hints.
    if (chapter->idChapter == 0) {
        NoticeEffectManager::SetOffFingerPointerCV(QuickMissionBtn());
        UIMainMenuControl::Instance->InitFocusUI();
    }
    // This also clears the values, the claims and the reward flag. From chapter 11 it goes to 12,
    // which has no script.
    data->MoveToNextChapter();
    StartChapter();
}

// Needs a chapter, which Refresh has checked. No order is left between the last claim and the next
// chapter, and the bar then says that the chapter is complete.
void MainMissionManager::UpdateQuickMission() {
    const std::optional<int> order = chapter->CurrentQuickMission(*data);
    TextRunHozirontal* bar = UIMainMenuControl::Instance->quickMissionText;
    if (!order) return bar->SetTextRun({"benefit reward", "chapter complete"});
    const std::string progress = fmt::format("({})", chapter->ProcessText(*order, *data));
    bar->SetTextRun(Description(*chapter, *order), TextData{"general", "blank text", {progress}, " "});
    for (Text* copy : bar->GetObject()->GetAll<Text>())
        copy->SetColor(missionTextColor[chapter->CanClaim(*order, *data)]);
}

void MainMissionManager::OnClickQuickMission() {
    const std::optional<int> order = chapter->CurrentQuickMission(*data);
    if (!order) return;
    // In the first chapter the bar has a finger of its own, which the recurring hint would take away.
    if (chapter->idChapter != 0) UIMainMenuControl::Instance->ActionOnClickQuickMission();
    OnClickActiveBtn(*order);
    // A finished task has just opened its reward view, so the reminder with the progress, such as
    // "(3/5)", is only for one still under way.
    if (chapter->IsDoneMission(*order, *data)) return;
    NoticeText::ShowFlashText(fmt::format("{} ({})", LanguageManager::Translate(Description(*chapter, *order)),
                                          chapter->ProcessText(*order, *data)));
}

// Each action hides the finger and restarts the wait. With actions at 0 and 3 seconds, the finger
// returns at 8 and not at 5, because the first wait is stopped.
void MainMissionManager::ActionOnDoMission() {
    if (data->currentMainMissionChapter != 0) return;
    NoticeEffectManager::SetOffFingerPointerCV(QuickMissionBtn());
    repeatPointerCorou.Stop();
    repeatPointerCorou = StartTask(Master::WaitAndDoIE(pointerPauseSeconds, [this] { ShowPointer(); }));
}

// The hints are held or released in any chapter, while the finger's part matters only in the
// first. When a guide ends, the finger comes back after the usual pause and not at once.
void MainMissionManager::OnGuiding(bool isOn) {
    UIMainMenuControl::Instance->HoldHints(isOn);
    if (!isOn) return ActionOnDoMission();
    NoticeEffectManager::SetOffFingerPointerCV(QuickMissionBtn());
    repeatPointerCorou.Stop();
}

void MainMissionManager::ShowPointer() {
    // Both conditions are tested when the wait ends, since the chapter may have changed or a guide
    // begun in the meantime.
    if (data->currentMainMissionChapter == 0 && !Guide::IsGuiding())
        NoticeEffectManager::SetFingerPointerCV(QuickMissionBtn());
}

}  // namespace gw
