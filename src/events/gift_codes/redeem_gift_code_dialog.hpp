#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChangeTextLanguageControl;
class InputField;

/// Takes a gift code and pays its package. While a code is to be had, its description links to that code's page.
class RedeemGiftCodeDialog : public Singleton<RedeemGiftCodeDialog, DialogBase> {
public:
    void SetupDialog();

protected:
    void OnCreate() override;

private:
    void UpdateGiftCode();
    void OnClickExchangeBtn();
    void Refuse(const std::string& errorKey);

    Handle<InputField> giftCodeInput;
    Handle<ChangeTextLanguageControl> checkGiftCodeText;
};

}  // namespace gw
