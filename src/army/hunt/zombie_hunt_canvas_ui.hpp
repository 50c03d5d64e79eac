#pragma once

#include <vector>

#include "army/hunt/hunt_views.hpp"

namespace gw {

/// The hunt's screens: the search for an opponent, the bet, the countdown, the scoreboard and the result.
class ZombieHuntCanvasUI : public Singleton<ZombieHuntCanvasUI> {
public:
    static inline Event<> OnStartBet;
    static inline Event<int> OnUserChooseReward;
    static inline Event<> OnUserCancelChoice;

    /// The opponent proposes an option.
    void ShowProposal(int order) { ViewOptions(order, BetOptionStatus::PlayNow, BetOptionStatus::Ready); }
    /// Both sides have agreed on an option.
    void ChooseRewardDone(int rewardOrder);

protected:
    void OnCreate() override;

private:
    void Bind(Button* button, std::string sound, Action action);
    /// Shows one of the three panels, or none.
    void ShowOnly(const Object* panel);
    void SetInitDisplay();
    void UpdateScores();

    Task RandomCompetitor();
    void StartBet();
    void OnClickBetBtn(int order);
    void ViewOptions(int order, BetOptionStatus chosen, BetOptionStatus others);
    Task CountDown();

    void EndGame(bool isWin);
    void PayVictory(const hunt::Stake& stake);

    Handle<ProfilePlayer> userProfile;
    Handle<ProfilePlayer> competitorProfile;
    Handle<Object> startPanel;
    Handle<Object> betPanel;
    Handle<Object> endPanel;
    Handle<Text> countDownText;
    std::vector<Handle<BetOption>> betOptions;
};

}  // namespace gw
