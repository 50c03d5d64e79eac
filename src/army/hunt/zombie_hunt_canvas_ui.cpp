/*
 * Leads the player through a match on screen and settles the stake at its end. The match's
 * OnInitGame brings up the start panel. From there the flow is RandomCompetitor, StartBet, the
 * haggling, ChooseRewardDone and CountDown, which starts the hunt. The haggling runs on events:
 * taps are raised for the opponent, which answers through ShowProposal or ChooseRewardDone. Scores
 * and stakes live in the scene control and are read from there, so this class keeps just its
 * views.
 */
#include "army/hunt/zombie_hunt_canvas_ui.hpp"

#include "army/hunt/zombie_hunt_competitor_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/save/owed_reward.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/rewards_view.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "social/players/player_profile_manager.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

// The first opponent shows at once and the other five after a pause, so the search lasts 5 * 0.3 =
// 1.5 seconds.
constexpr int searchSteps = 6;
constexpr float searchStepSeconds = 0.3f;
constexpr int opponentLevelLead = 10;
constexpr float agreedSeconds = 2;
constexpr int countDownSeconds = 3;
constexpr Vec2 agreedHighlightMargin{40, 0};

ZombieHuntSceneControl& Match() {
    return *ZombieHuntSceneControl::Instance;
}

}  // namespace

void ZombieHuntCanvasUI::OnCreate() {
    userProfile = Find<ProfilePlayer>("userProfile");
    competitorProfile = Find<ProfilePlayer>("competitorProfile");
    startPanel = Find("startPanel");
    betPanel = Find("betPanel");
    endPanel = Find("endPanel");
    countDownText = Find<Text>("countDownText");
    for (BetOption* option : betPanel->GetAll<BetOption>()) {
        // The size before the insertion is this option's index. The same number picks its stake in
        // rewardValues, so the order of the options in the panel decides which stake they show.
        Bind(option->betBtn, "01_ClickNext",
             [this, order = static_cast<int>(betOptions.size())] { OnClickBetBtn(order); });
        betOptions.emplace_back(option);
    }

    const auto newMatch = [] { Match().InitGame(); };
    const auto leave = [] { LoadSceneManager::LoadScene(LoadSceneManager::LastScene); };
    Bind(Find<Button>("randomCompetitorBtn"), "01_ClickNext", [this] { StartTask(RandomCompetitor()); });
    Bind(Find<Button>("startExitBtn"), "05_BackButton", leave);
    Bind(Find<Button>("betExitBtn"), "05_BackButton", newMatch);
    Bind(Find<Button>("playAgainBtn"), "01_ClickNext", newMatch);
    Bind(Find<Button>("endExitBtn"), "05_BackButton", leave);

    ZombieHuntSceneControl::OnInitGame.Subscribe(this, &ZombieHuntCanvasUI::SetInitDisplay);
    ZombieHuntSceneControl::OnScoreChange.Subscribe(this, &ZombieHuntCanvasUI::UpdateScores);
    ZombieHuntSceneControl::OnEndGame.Subscribe(this, &ZombieHuntCanvasUI::EndGame);
}

void ZombieHuntCanvasUI::Bind(Button* button, std::string sound, Action action) {
    button->SetOnClick(this, [sound = std::move(sound), action = std::move(action)] {
        MusicManager::PlaySound(sound);
        action();
    });
}

void ZombieHuntCanvasUI::ShowOnly(const Object* panel) {
    Find("panels")->SetActive(panel != nullptr);
    // With a null panel none of the three matches, so all are hidden along with their parent.
    for (Object* each : {startPanel, betPanel, endPanel}) each->SetActive(each == panel);
}

void ZombieHuntCanvasUI::SetInitDisplay() {
    // A new match can begin while tasks of the old one remain. A search left running would
    // otherwise open the bet panel over the fresh start panel.
    StopAllTasks();
    const UserAssetData& player = *UserAssetManager::Instance->data;
    competitorProfile->DisplayDefault();
    userProfile->DisplayDefault();
    // The stored level is shown one higher, so a stored 0 reads as level 1. This follows
    // DisplayDefault, which blanks the name and hides the avatar.
    userProfile->ShowPlayer(player.level + 1, LocalDataManager::localUserName, player.avaId);
    ShowOnly(startPanel);
    countDownText->SetActive(false);
    Find("findCompetitorText")->SetActive(false);
    Find("randomCompetitorBtn")->SetActive(true);
}

void ZombieHuntCanvasUI::UpdateScores() {
    // Both sides get the other's points as well, because the colour depends on who leads.
    userProfile->ShowScore(Match().userInfor, Match().competitorInfor.point);
    competitorProfile->ShowScore(Match().competitorInfor, Match().userInfor.point);
}

Task ZombieHuntCanvasUI::RandomCompetitor() {
    Find("findCompetitorText")->SetActive(true);
    Find("randomCompetitorBtn")->SetActive(false);
    for (int step = 0; step < searchSteps; ++step) {
        if (step > 0) co_await RealSeconds(searchStepSeconds);
        // A new avatar, level and name are drawn on each pass, and those of the last pass stay as
        // the opponent.
        const int avaId = Random::Range(0, LoadSource::avatarCount);
        const int level = Random::Range(0, UserAssetManager::Instance->data->level + opponentLevelLead);
        competitorProfile->ShowPlayer(level, PlayerProfileManager::GetRandomNameId(), avaId);
    }
    StartBet();
}

void ZombieHuntCanvasUI::StartBet() {
    ShowOnly(betPanel);
    Find("betExitBtn")->SetActive(true);
    for (int i = 0; i < hunt::betOptionCount; ++i) {
        // The opponent drew rewardMax when the match was set up. With a rewardMax of 2, options 0
        // to 2 are on offer and option 3 is shown as not enough.
        betOptions[i]->ViewDefault(Match().rewardValues[i], i <= ZombieHuntCompetitorControl::Instance->rewardMax);
    }
    // Raised after the options are drawn, because the opponent's proposal redraws their buttons
    // and ViewDefault would wipe it out.
    OnStartBet.Raise();
}

void ZombieHuntCanvasUI::OnClickBetBtn(int order) {
    using enum BetOptionStatus;
    switch (betOptions[order]->Status()) {
        case Ready:
            // The other options are locked until the opponent answers or the player withdraws.
            ViewOptions(order, Cancel, NoBet);
            return OnUserChooseReward.Raise(order);
        case Cancel:
            // All options become open again, and the event makes the opponent think up a proposal
            // of its own.
            ViewOptions(order, Ready, Ready);
            return OnUserCancelChoice.Raise();
        case PlayNow:
            // The opponent proposed this one itself, so the deal closes without asking it again.
            return ChooseRewardDone(order);
        case NoBet:
        case Agreed:
            return;
    }
}

void ZombieHuntCanvasUI::ViewOptions(int order, BetOptionStatus chosen, BetOptionStatus others) {
    for (int i = 0; i < hunt::betOptionCount; ++i) betOptions[i]->ViewBtn(i == order ? chosen : others);
}

void ZombieHuntCanvasUI::ChooseRewardDone(int rewardOrder) {
    // Reached from a tap on the opponent's proposal or from the opponent's own acceptance. EndGame
    // later uses this index to find the stake to pay or to take.
    Match().rewardOrder = rewardOrder;
    // The deal can no longer be left from here on. StartBet brings the button back for the next
    // match.
    Find("betExitBtn")->SetActive(false);
    NoticeEffectManager::SetHighlight(betOptions[rewardOrder]->GetObject(), agreedHighlightMargin);
    ViewOptions(rewardOrder, BetOptionStatus::Agreed, BetOptionStatus::NoBet);
    // The look alone does not block taps, so the buttons are disabled as well. ViewDefault enables
    // them again.
    for (BetOption* option : betOptions) option->betBtn->SetInteractable(false);
    StartTask(CountDown());
}

Task ZombieHuntCanvasUI::CountDown() {
    // With these 2 seconds and the 3 of the count, the hunt starts about 5 seconds after the deal.
    co_await RealSeconds(agreedSeconds);
    ShowOnly(nullptr);
    countDownText->SetActive(true);
    for (int seconds = countDownSeconds; seconds > 0; --seconds) {
        countDownText->SetText(std::to_string(seconds));
        TweenManager::ScaleBlinkEffect(countDownText->GetObject());
        co_await RealSeconds(1);
    }
    countDownText->SetActive(false);
    Match().StartGame();
}

void ZombieHuntCanvasUI::EndGame(bool isWin) {
    ShowOnly(endPanel);
    Find("victoryPanel")->SetActive(isWin);
    Find("defeatPanel")->SetActive(!isWin);
    // These amounts were fixed when the match was set up, so a balance that changed during the
    // hunt does not alter them.
    const hunt::Stake& stake = Match().rewardValues[Match().rewardOrder];
    if (isWin) return PayVictory(stake);
    MusicManager::PlaySound("sfx_zombieswarm");
    TweenManager::ScaleBlinkEffect(Find("defeatImage"));
    UserAssetManager::SubtractCurrenciesUser(stake, false, false);
}

void ZombieHuntCanvasUI::PayVictory(const hunt::Stake& stake) {
    // The win is noted as owed before the animation starts, so InitGame can still settle it if the
    // player moves on early. The stake is captured by value, because the next InitGame overwrites
    // rewardValues.
    const OwedReward owed([stake] {
        for (const Currency& currency : stake) UserAssetManager::AddCurrenciesUser(currency);
    });
    MusicManager::PlaySound("reward_base_upgrade");
    Find<ParticleSystem>("victoryStars")->Play();
    auto* strip = Find<RewardsView>("victoryRewards");
    strip->ResetValue();
    TweenManager::ScaleBlinkEffect(Find("victoryImage"), [strip, stake, owed] {
        strip->SetupRewards(stake, true);
        // Take decides whether the strip may still claim. Claiming without asking could pay a
        // reward that was already settled.
        if (owed.Take()) strip->ClaimAllReward();
    });
}

}  // namespace gw
