/*
 * Scrolls a text that is wider than its box by moving two identical copies, one a pass length
 * behind the other. Restart measures the text and returns to the start, and OnUpdate then derives
 * the position from the time into the pass.
 */
#include "core/language/text_run_hozirontal.hpp"

#include <algorithm>

#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

constexpr float distanceBwRunText = 80;
constexpr float velocityText = 150;
constexpr float timeStop = 2;

}  // namespace

void TextRunHozirontal::OnCreate() {
    textRun = {Find<ChangeTextLanguageControl>("copy0"), Find<ChangeTextLanguageControl>("copy1")};
    // The copies are created first, so they hold the new language by the time this hears of it.
    LanguageManager::OnChangeLanguage.Subscribe(this, &TextRunHozirontal::Restart);
}

void TextRunHozirontal::SetTextRun(TextData text, std::optional<TextData> added) {
    for (ChangeTextLanguageControl* copy : textRun) {
        copy->SetText(text);
        if (added) copy->AddText(*added);
    }
    Restart();
}

void TextRunHozirontal::StopRunText() {
    for (ChangeTextLanguageControl* copy : textRun) copy->SetLiteral("");
    Restart();
}

void TextRunHozirontal::Restart() {
    // Measures the leading copy, so the copies must already hold their new texts when this runs.
    passLength = textRun[0]->text->PreferredSize().x + distanceBwRunText;
    secondsIntoPass = 0;
    Place(0);
}

void TextRunHozirontal::OnUpdate() {
    const bool scrolls = passLength - distanceBwRunText > GetObject()->Size().x;
    textRun[1]->SetActive(scrolls);
    if (!scrolls) return;
    // A text 670 wide has a pass of 750 and takes 2 + 750 / 150 = 7 seconds: 2 at rest, then 5
    // moving. At the end the second copy stands where the first began, so the jump back does not
    // show.
    secondsIntoPass = std::fmod(secondsIntoPass + Time::step, timeStop + passLength / velocityText);
    Place(std::max(0.0f, secondsIntoPass - timeStop) * velocityText);
}

void TextRunHozirontal::Place(float offset) {
    textRun[0]->GetObject()->SetPositionX(-offset);
    textRun[1]->GetObject()->SetPositionX(passLength - offset);
}

}  // namespace gw
