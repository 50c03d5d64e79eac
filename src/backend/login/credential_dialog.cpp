/*
 * Runs the dialog in which a player types a name and password, and sends them as a sign-in or as a
 * link of the guest account. Submit checks the form and leaves the credential in submitted; the
 * loop in Ask waits for it there, sends it and decides whether to finish or to show a complaint
 * and wait again. The confirm button doubles as the busy flag: while it is disabled, nothing more
 * can be submitted.
 */
#include "backend/login/credential_dialog.hpp"

#include "backend/cloud/cloud_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using online::Status;

// Strips spaces at both ends, but no other white space. For two spaces, "ann" and one space, first
// is 2 and the last letter is at 4, so 4 + 1 - 2 = 3 characters are kept. Text of spaces alone
// gives an empty string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// The word for what is wrong with a credential's form, or none.
std::string FormError(const online::Credential& credential) {
    // The limits count bytes, so a letter that takes two bytes in UTF-8 counts twice.
    if (credential.name.size() < online::minAccountNameBytes) return "name too short";
    if (credential.name.size() > online::maxAccountNameBytes) return "name too long";
    if (credential.password.size() < online::minPasswordBytes) return "password too short";
    return {};
}

/// The word for a refusal that the player can put right, or none.
std::string RefusalError(Status status) {
    switch (status) {
        case Status::NameTaken:
            return "name taken";
        case Status::WrongCredential:
            return "wrong credential";
        case Status::RateLimited:
            return "too many tries";
        default:
            return {};
    }
}

}  // namespace

void Dialog::OpenCredentialDialog() {
    OpenDialog(CredentialDialog::Instance, "sfx_pave", {}, {});
}

void CredentialDialog::OnCreate() {
    DialogBase::OnCreate();
    nameInput = Find<InputField>("nameInput");
    passwordInput = Find<InputField>("passwordInput");
    errorText = Find<ChangeTextLanguageControl>("errorText");
    confirmBtn = Find<Button>("confirmBtn");
    nameInput->OnSubmit.Subscribe(this, [this] { passwordInput->Focus(); });
    passwordInput->OnSubmit.Subscribe(this, &CredentialDialog::Submit);
    // A complaint belongs to what was sent; an edit of either field answers it.
    for (InputField* input : {nameInput.Get(), passwordInput.Get()}) {
        input->OnValueChanged.Subscribe(this, [this] { ShowError({}); });
    }
    confirmBtn->SetOnClick(this, &CredentialDialog::Submit);
}

void CredentialDialog::SetupDialog(Purpose purpose) {
    const bool isLink = purpose == Purpose::Link;
    const TextData action{"login", isLink ? "link" : "sign in"};
    titleDialog->Get<ChangeTextLanguageControl>()->SetText(action);
    confirmBtn->Find<ChangeTextLanguageControl>("label")->SetText(action);
    Find<ChangeTextLanguageControl>("introText")->SetText({"login", isLink ? "link intro" : "sign in intro"});
    nameInput->SetText("");
    passwordInput->SetText("");
    // A credential left from an earlier opening would otherwise be sent at once, without a press.
    submitted.reset();
    ShowError({});
    SetBusy(false);
    nameInput->Focus();
}

Task CredentialDialog::Ask(Purpose purpose, Outcome& outcome) {
    const Handle<CredentialDialog> self = Instance;
    Dialog::OpenCredentialDialog();
    self->SetupDialog(purpose);
    for (outcome = Outcome::Cancelled; outcome == Outcome::Cancelled;) {
        co_await Until([self] { return self->submitted || !self->IsShown(); });
        // A waiting credential wins over a closed dialog, so a press just before closing is still
        // sent.
        if (!self->submitted) break;
        // Taking the credential out empties the member, so the next turn of the loop waits for a
        // new press.
        const online::Credential credential = *std::exchange(self->submitted, std::nullopt);
        const auto send = purpose == Purpose::Link ? CloudManager::LinkAccWithAnonymity : CloudManager::SignInCloud;
        const Answer answer = co_await send(credential);

        const std::string refusal = RefusalError(answer.status);
        // The account tells more than the answer: a link whose answer was lost may have been made all the same.
        if (CloudManager::IsSignedIn() && !CloudManager::IsGuest()) {
            outcome = Outcome::Done;
        } else if (purpose == Purpose::Link && refusal.empty()) {
            // A link that failed for a reason the player cannot correct ends the dialog. A sign-in
            // in the same position stays open, shows "unreachable" and can be tried again.
            outcome = Outcome::LinkFailed;
        } else {
            self->ShowError(refusal.empty() ? "unreachable" : refusal);
            // If the dialog was closed during the request, the next wait ends at once and the
            // outcome stays Cancelled.
            self->SetBusy(false);
        }
    }
    self->passwordInput->SetText("");
    // The player may have closed the dialog already, or another may lie above it; then there is
    // nothing of this one to close from here.
    if (self->IsOnTop()) Dialog::OnClickCloseDialog();
}

void CredentialDialog::Submit() {
    // The password field's submit event also ends up here and does not go through the button, so
    // the busy state has to be tested.
    if (!confirmBtn->IsInteractable()) return;
    MusicManager::PlaySound("sfx_pave");
    // The password is taken as typed, since spaces may be part of it.
    online::Credential credential{Trimmed(nameInput->GetText()), passwordInput->GetText()};
    const std::string error = FormError(credential);
    // Called with an empty error too, which hides an earlier complaint.
    ShowError(error);
    if (!error.empty()) return;
    submitted = std::move(credential);
    SetBusy(true);
}

void CredentialDialog::ShowError(const std::string& key) {
    errorText->SetActive(!key.empty());
    if (!key.empty()) errorText->SetText({"login", key});
}

void CredentialDialog::SetBusy(bool busy) {
    confirmBtn->SetInteractable(!busy);
}

bool CredentialDialog::IsOnTop() const {
    return Dialog::TopDialog() == this;
}

}  // namespace gw
