#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChangeTextLanguageControl;
class InputField;
class PriceButton;

/// Renames the player: free while free renames are left, and then for diamonds.
class ChangeUserNameDialog : public Singleton<ChangeUserNameDialog, DialogBase> {
public:
    void SetupDialog();

protected:
    void OnCreate() override;

private:
    void Submit();
    /// Checks the name, and stores it in the record before the game takes it or pays for it.
    Task CheckName(std::string name);
    /// A free rename left, or the diamonds for one.
    bool CanPay() const;
    void Rename(const std::string& name);
    void Complain(const std::string& key);
    void SetBusy(bool busy);
    void DropCheck();

    Handle<InputField> nameInputField;
    Handle<ChangeTextLanguageControl> checkNameText;
    Handle<Button> freeBtn;
    Handle<PriceButton> diamondBtn;
    TaskHandle check;
};

}  // namespace gw
