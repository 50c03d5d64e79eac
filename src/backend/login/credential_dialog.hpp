#pragma once

#include <optional>
#include <string>

#include "platform/online/auth.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChangeTextLanguageControl;
class InputField;

/// Asks for the name and password of an account, and signs in or links with them.
class CredentialDialog : public Singleton<CredentialDialog, DialogBase> {
public:
    enum class Purpose { SignIn, Link };
    enum class Outcome { Done, Cancelled, LinkFailed };

    /// Opens the dialog, and keeps it open for as long as the player can put a refusal right. A request that has been
    /// sent counts even if the dialog is closed meanwhile.
    static Task Ask(Purpose purpose, Outcome& outcome);

    void SetupDialog(Purpose purpose);

protected:
    void OnCreate() override;

private:
    void Submit();
    /// An empty key hides the line.
    void ShowError(const std::string& key);
    void SetBusy(bool busy);
    bool IsOnTop() const;

    Handle<InputField> nameInput;
    Handle<InputField> passwordInput;
    Handle<ChangeTextLanguageControl> errorText;
    Handle<Button> confirmBtn;
    std::optional<online::Credential> submitted;
};

}  // namespace gw
