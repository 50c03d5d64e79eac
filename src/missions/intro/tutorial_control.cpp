/*
 * Plays the introduction for a new player as one coroutine: a language page, a region page, a
 * video, then a story in three spoken pages. The page buttons and the end of the video all go
 * through OnClickNextBtn, which sets isNextDue; UntilNext uses up that flag to let the coroutine
 * go on. OnInitScene is raised either way, with false at once if the introduction was done before
 * and with true when it ends.
 */
#include "missions/intro/tutorial_control.hpp"

#include <fmt/format.h>

#include "backend/analytics/ga_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "platform/engine/engine.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

constexpr float timeMoveNPC = 0.5f;
constexpr float secondPerLetter = 0.025f;
/// Where each character stands, from its own edge of the screen. It waits as far outside.
constexpr std::array npcX{525.0f, -423.0f};
/// By story page.
constexpr std::array voices{"t1", "t2", "t3"};

struct Region {
    ChatRegion value;
    const char* name;
};
/// In the order of the toggles.
constexpr std::array regions{Region{ChatRegion::us, "us"}, Region{ChatRegion::eu, "eu"},
                             Region{ChatRegion::asia, "asia"}};

// Returns a reference into the player's data, so TellStory can set the flag through it.
bool& IsIntroDone() {
    return TutorialDataManager::Instance->data->isTutIntroDone;
}

/// Without an address it is greyed, and a tap says why.
void LinkToPage(Button* button, const std::string& address) {
    if (address.empty()) button->SetPicture(button->disabledPicture);
    // The address is captured by copy, since a click comes after this call has returned.
    button->SetOnClick(button, [address] {
        if (!Engine::GetDevice().OpenPage(address)) NoticeText::ShowFlashText("tutorial", "page closed");
    });
}

// Runs after the pages are over, so it reports the final choices and not every toggle tried on the
// way.
void TrackChoices() {
    GAManager::Language(PlayerPrefsManager::Language());
    for (const Region& region : regions) {
        // A region outside the table is not reported.
        if (region.value == ChatDataManager::Instance->data->chatRegion) GAManager::Region(region.name);
    }
}

}  // namespace

void TutorialControl::OnCreate() {
    lockInputTut = Find("lockInputTut");
    nextBtn = Find<Button>("storyNextBtn");
    acceptRegion = Find<Button>("acceptRegion");
    // One handler serves all three, because the coroutine waits for one page at a time.
    for (Button* button : {nextBtn.Get(), acceptRegion.Get(), Find<Button>("acceptPolicyBtn")}) {
        button->SetOnClick(this, &TutorialControl::OnClickNextBtn);
    }
    LinkToPage(Find<Button>("termBtn"), GameController::termsOfUse);
    LinkToPage(Find<Button>("policyBtn"), GameController::privacyPolicy);
    Find<Button>("exitPolicyBtn")->SetOnClick(this, Engine::Quit);
    // The index is used for both lists later, so the toggles have to be added in the order of the
    // regions.
    for (std::size_t order = 0; order < regions.size(); ++order) {
        regionToggles.emplace_back(Find<Toggle>(fmt::format("{}Toggle", regions[order].name)));
        regionToggles.back()->OnValueChanged.Subscribe(this, [this, order] { OnChooseRegionToggle(order); });
    }
    MainMenuControl::OnStartTutorial.Subscribe(this, &TutorialControl::SetupTutorial);
}

void TutorialControl::SetupTutorial() {
    // The event still has to be raised here: the daily mission bar, for one, fills itself on it.
    if (IsIntroDone()) return MainMenuControl::OnInitScene.Raise(false);
    StartTask(RunIntroTutorial());
    GAManager::BeginTutorial();
}

Task TutorialControl::RunIntroTutorial() {
    // SetupOnEndTut undoes this and the camera lock, so each path through the introduction has to
    // reach it.
    lockInputTut->SetActive(true);
    CameraController::LockMoveCamera();
    co_await ShowPage("changeLanguageTutBg");
    co_await ShowPage("chooseRegionPanel");
    // The end of the video counts as a click on Next, which releases the wait below.
    VideoPlayerManager::StoryVideo(Guard([this] { OnClickNextBtn(); }));
    co_await UntilNext();
    co_await TellStory();
    TrackChoices();
    // Input and camera are given back before listeners of OnInitScene start their work.
    SetupOnEndTut();
    MainMenuControl::OnInitScene.Raise(true);
}

void TutorialControl::SetupOnEndTut() {
    lockInputTut->SetActive(false);
    CameraController::ResetMap();
    CameraController::UnLockMoveCamera();
    // Speak stops the voice of the page before, so the last page's voice has no successor to stop
    // it.
    MusicManager::StopSound(voices.back());
}

void TutorialControl::OnClickNextBtn() {
    MusicManager::PlaySound("01_ClickNext");
    // Hidden until Speak shows it again. A tap while the characters move would otherwise set the
    // flag and skip the page to come.
    nextBtn->SetActive(false);
    isNextDue = true;
}

Wait TutorialControl::UntilNext() {
    // The flag is cleared as it is read, so one click passes one wait. A click made just before
    // the wait begins still counts.
    return Until([this] { return std::exchange(isNextDue, false); });
}

// The id is taken by value because it is read again after the wait.
Task TutorialControl::ShowPage(std::string id) {
    TweenManager::ScaleOpen(Find(id));
    co_await UntilNext();
    Find(id)->SetActive(false);
}

void TutorialControl::OnChooseRegionToggle(std::size_t order) {
    MusicManager::PlaySound("01_ClickNext");
    acceptRegion->SetInteractable(true);
    ChatDataManager::Instance->data->chatRegion = regions[order].value;
    // Setting the toggles silently keeps this handler from calling itself. The chosen one is set
    // as well, so tapping it again cannot leave all of them off.
    for (Toggle* toggle : regionToggles) toggle->SetOnWithoutNotify(toggle == regionToggles[order]);
}

Task TutorialControl::TellStory() {
    Find("introPanel")->SetActive(true);
    co_await AnimNpc(0, true);
    Speak(0);
    co_await UntilNext();

    co_await AnimNpc(0, false);
    co_await AnimNpc(1, true);
    Speak(1);
    co_await UntilNext();

    // The second character stays for this page, so no movement comes before it.
    Speak(2);
    // Set while the last page is still up: from here on the introduction counts as done, even if
    // the player doesn't click through.
    IsIntroDone() = true;
    GAManager::EndTutorial();
    co_await UntilNext();
}

Task TutorialControl::AnimNpc(int order, bool isGoIn) {
    auto* contentText = Find<Text>("contentText");
    // A text still being written letter by letter would go on filling the line that is cleared
    // next.
    Tween::KillAll(contentText);
    contentText->SetText("");
    Find<ChangeTextLanguageControl>("speaker/label")->SetText({"tutorial", fmt::format("title npc {}", order)});

    Object* npc = Find(fmt::format("npc{}", order));
    // Character 0 enters from -525 to 525 and leaves from 525 to -525; character 1 enters from 423
    // to -423 and leaves the other way.
    const float toX = isGoIn ? npcX[order] : -npcX[order];
    npc->SetPositionX(-toX);
    npc->SetActive(true);
    co_await TweenManager::TweenMoveAnchorTimeX(npc, toX, timeMoveNPC);
    // A character that has left is hidden, and one that has come in stays.
    npc->SetActive(isGoIn);
}

void TutorialControl::Speak(int page) {
    Find<Image>("storyPicture")->SetPicture(fmt::format("story/{}", page));
    auto* contentText = Find<Text>("contentText");
    Tween::KillAll(contentText);
    contentText->SetText("");
    const std::string story = LanguageManager::Translate({"tutorial", fmt::format("story {}", page)});
    TweenManager::TweenRunTextVelocity(contentText, story, secondPerLetter);
    // Page 0 has no voice before it, and the index would be -1.
    if (page > 0) MusicManager::StopSound(voices[page - 1]);
    MusicManager::PlaySound(voices[page]);
    // Shown while the letters are still running, so the player may go on early; the next page
    // stops them.
    nextBtn->SetActive(true);
}

}  // namespace gw
