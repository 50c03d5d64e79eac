#pragma once

#include <string_view>

#include "army/hunt/hunt_rules.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class ChangeTextLanguageControl;
class Image;
class Text;

/// One side of the hunt's scoreboard.
class ProfilePlayer : public Component {
public:
    /// Nobody, with no score.
    void DisplayDefault();
    void ShowPlayer(int level, std::string_view name, int avaId);
    /// What has gone up blinks. The points are green while they lead the rival's, and red while they trail.
    void ShowScore(const hunt::PlayerInfor& score, int rivalPoint);

protected:
    void OnCreate() override;

private:
    Handle<Text> nameText;
    Handle<Image> avaImage;
    Handle<ChangeTextLanguageControl> pointText;
    Handle<ChangeTextLanguageControl> killedText;
    Handle<ChangeTextLanguageControl> headshotText;
    hunt::PlayerInfor shown;
};

enum class BetOptionStatus {
    /// The player may propose it.
    Ready,
    /// Locked while the player's proposal is pending.
    NoBet,
    /// The player's proposal; a tap withdraws it.
    Cancel,
    /// The opponent's proposal; a tap accepts it.
    PlayNow,
    /// Both sides have taken it, and the hunt is about to start.
    Agreed,
};

/// One of the four stakes, with its button.
class BetOption : public Component {
public:
    Handle<Button> betBtn;

    /// Shows a stake or, when it is beyond the opponent, says so.
    void ViewDefault(const hunt::Stake& stake, bool isAffordable);
    void ViewBtn(BetOptionStatus newStatus);
    BetOptionStatus Status() const { return status; }

protected:
    void OnCreate() override;

private:
    BetOptionStatus status = BetOptionStatus::Ready;
};

}  // namespace gw
