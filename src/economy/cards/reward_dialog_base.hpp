#pragma once

#include <vector>

#include "core/language/text_data.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// A dialog that shows a reward under a title and a description. Its two buttons are hidden until a caller's setup
/// hook asks for one, and neither closes the dialog by itself.
class RewardDialogBase : public DialogBase {
public:
    Handle<Button> normalBtn;
    /// Shows the price of an ad, for a listener that calls AdManager::ShowRewardAd.
    Handle<Button> adsBtn;

    /// The title and description of a reward that has none of its own.
    static std::vector<TextData> RewardTexts();

    /// Each shows a button without listeners, and returns it to be bound.
    Button* SetNormalBtnClaim() { return ShowButton(normalBtn, {"UI", "claim"}); }
    Button* SetAdsBtnClaim() { return ShowButton(adsBtn, {"UI", "claim"}); }
    Button* SetAdsBtnAutoRun() { return ShowButton(adsBtn, {"UI", "collect now"}); }

protected:
    void OnCreate() override;
    /// Writes the title and the description, and hides the buttons.
    void SetupFrame(const std::vector<TextData>& texts);

private:
    static Button* ShowButton(Button* button, const TextData& label);
};

}  // namespace gw
