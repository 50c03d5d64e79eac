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
    Task CheckName(std::string name);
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
