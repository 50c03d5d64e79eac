#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class QuickChatTicker;
class TechInforBoard;
class Text;
class TextRunHozirontal;

/// The home HUD: two columns of shortcuts, the boost board, the mission bar, the chat ticker and two recurring hints.
class UIMainMenuControl : public Singleton<UIMainMenuControl> {
public:
    /// What the features hang their badges and effects on, or fill in.
    Handle<Button> giftStoreBtn;
    Handle<Button> benefitsBtn;
    Handle<Button> eventsBtn;
    Handle<Button> buildFactory;
    Handle<Button> researchTech;
    Handle<Object> quickMission;
    Handle<Button> quickMissionBg;
    Handle<TextRunHozirontal> quickMissionText;
    Handle<QuickChatTicker> quickChat;
    Handle<TechInforBoard> inforTechBoard;

    /// Starts the hint that fits: at the mission bar while auto-collect runs, and otherwise at its button.
    void InitFocusUI();
    /// Starting a hint that runs begins its wait again.
    void StartFocusMainMission() { StartHint(missionHint); }
    void StopFocusMainMission() { StopHint(missionHint); }
    void StartFocusAutoCollect() { StartHint(autoCollectHint); }
    void StopFocusautoCollect() { StopHint(autoCollectHint); }
    void ActionOnViewAutoCollect() { StartFocusAutoCollect(); }
    void ActionOnClickQuickMission() { StartFocusMainMission(); }

    /// While held, the hints show no finger: another guide is showing the way.
    void HoldHints(bool held);

    void SetAutoCollect(bool on);
    void ActionOnTimeAutoCollectChange(int seconds);
    /// The countdown of the event that ends first.
    void UpdateMinTime(int seconds);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Hint {
        Handle<Object> target;
        bool hasFinger = false;
        TaskHandle task;
    };

    void BindButtons();
    void StartHint(Hint& hint);
    void StopHint(const Hint& hint);
    Task RepeatHint(Hint hint);

    Handle<Button> autoCollectBtn;
    Handle<Text> autoCollectText;
    Handle<Text> eventTimeText;
    Hint autoCollectHint;
    Hint missionHint;
    bool isAutoCollect = false;
    bool isHeld = false;
};

}  // namespace gw
