/*
 * Edits a text as code points with a caret index between them, and shows it through a child text
 * that slides behind its parent. Input events reach Type, which edits by PressKey and Insert, then
 * refreshes the shown text and tells the listeners. Arrange later reads the text's layout to
 * place, blink and follow the caret. One static handle names the focused field, so typing goes to
 * one field at a time.
 */
#include "platform/engine/canvas/input_field.hpp"

#include "platform/device/device.hpp"
#include "platform/device/utf8.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/time/time.hpp"

namespace gw {
namespace {

constexpr char32_t maskDot = U'•';
// A whole cycle: the caret shows for the first half and is hidden for the second.
constexpr double blinkSeconds = 1;

}  // namespace

void InputField::Configure(const Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("limit", characterLimit);
    attributes.Read("masked", masked);
    attributes.Read("multiline", multiline);
}

void InputField::OnCreate() {
    Image::OnCreate();
    typed = Find<Text>("typed");
    placeholder = Find("placeholder");
    caret = Find("caret");

    // The text is as long as it needs to be, and slides behind its parent's clip.
    TextFormat format = typed->Format();
    format.wrap = multiline;
    format.shrink = false;
    format.align = TextFormat::Align::Start;
    typed->SetFormat(format);
    Object& line = *typed->GetObject();
    // A single line hangs from the parent's left middle. Several lines hang from its top and span
    // its width, which gives the wrapping its width. Arrange's limits on the position count from
    // these anchors.
    line.SetPivot({0, multiline ? 1 : 0.5f});
    line.SetAnchors(line.Pivot(), multiline ? Vec2{1, 1} : line.Pivot());
    line.SetSizeDelta({0, 0});
    line.flow.lentSize = {0, 0};
    if (multiline) {
        Text* placeholderText = Find<Text>("placeholder");
        TextFormat placed = placeholderText->Format();
        placed.verticalAlign = TextFormat::Align::Start;
        placeholderText->SetFormat(placed);
    }
    ShowCharacters();

    Input::OnTyping.Subscribe(this, &InputField::Type);
    // A press on nothing ends the editing too; one on the field or its parts does not.
    Input::OnAnyPress.Subscribe(this, [this](Object* pressed) {
        if (!pressed || !pressed->IsWithin(GetObject())) Blur();
    });
}

std::string InputField::GetText() const {
    return utf8::Encode(characters);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = characters;
    SetTextWithoutNotify(text);
    // Compared after the limit has cut the text: with a limit of 3 and "abc" held, setting "abcd"
    // raises nothing.
    if (characters != before) OnValueChanged.Raise(GetText());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (text == GetText()) return;
    // Must be emptied before Insert, which counts the room left from what is held.
    characters.clear();
    caretIndex = 0;
    Insert(utf8::Decode(text));
    ShowCharacters();
}

void InputField::Focus() {
    if (IsFocused() || !interactable || !IsActive()) return;
    // The other field leaves first, because its Blur turns text input off, and that must not
    // follow the switch-on below.
    if (focused) focused->Blur();
    focused = this;
    MoveCaret(characters.size());
    Engine::GetDevice().SetTextInput(true);
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Cleared before the listeners run, so a Blur from one of them ends at the check above.
    focused = nullptr;
    Engine::GetDevice().SetTextInput(false);
    OnEndEdit.Raise(GetText());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    const Vec2 point = typed->GetObject()->ToScreen().Inverse().Point(event.position);
    // Compares the vertical distance first, so the nearest line wins before the nearest column in
    // it.
    const auto lineThenColumn = [&](const TextLayout::Letter& letter) {
        const Vec2 distance = glm::abs(CaretPoint(letter.pen) - point);
        return std::pair(distance.y, distance.x);
    };
    MoveCaret(static_cast<std::size_t>(std::ranges::min(typed->Layout().letters, {}, lineThenColumn).index));
}

void InputField::Type(const device::InputEvent& event) {
    if (!IsFocused() || !interactable) return;
    const bool isKey = event.type == device::InputEvent::Type::Key;
    if (isKey && event.key == device::EditKey::Enter && !multiline) return OnSubmit.Raise(GetText());

    const std::size_t lengthBefore = characters.size();
    if (isKey) {
        PressKey(event.key);
    } else {
        Insert(utf8::Decode(event.text));
    }
    // Length alone tells an edit from a caret move, since a key or a text inserts or erases but
    // never replaces.
    if (characters.size() == lengthBefore) return;
    ShowCharacters();
    OnValueChanged.Raise(GetText());
}

void InputField::PressKey(device::EditKey key) {
    switch (key) {
        case device::EditKey::Backspace:
            // With "abc" and the caret at 2, this erases index 1 and leaves "ac" with the caret at
            // 1.
            if (caretIndex > 0) characters.erase(--caretIndex, 1);
            return MoveCaret(caretIndex);
        case device::EditKey::Delete:
            // At the end of the text this erases nothing, as an index equal to the size is
            // allowed.
            characters.erase(caretIndex, 1);
            return MoveCaret(caretIndex);
        case device::EditKey::Left:
            return MoveCaret(caretIndex > 0 ? caretIndex - 1 : 0);
        case device::EditKey::Right:
            return MoveCaret(caretIndex + 1);
        case device::EditKey::Home:
            return MoveCaret(0);
        case device::EditKey::End:
            return MoveCaret(characters.size());
        case device::EditKey::Enter:
            return Insert(U"\n");
    }
}

void InputField::Insert(std::u32string_view addition) {
    if (characterLimit > 0) {
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // With a limit of 5 and 4 characters held, "xyz" is cut to "x". The inner minimum keeps
        // the unsigned difference from wrapping when more than the limit is held.
        addition = addition.substr(0, limit - std::min(limit, characters.size()));
    }
    characters.insert(caretIndex, addition);
    MoveCaret(caretIndex + addition.size());
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex = std::min(index, characters.size());
    // Restarts the blink, so the caret shows right after it moves.
    caretMovedAt = Time::RealSeconds();
}

void InputField::ShowCharacters() {
    // One dot for each character keeps the letter indices of the layout in step with `caretIndex`.
    typed->SetText(utf8::Encode(masked ? std::u32string(characters.size(), maskDot) : characters));
    placeholder->SetActive(characters.empty());
}

Vec2 InputField::CaretPoint(Vec2 pen) const {
    const Rect rect = typed->GetObject()->LocalRect();
    const float capHeight = Engine::GetDevice().GetFonts().CapHeight() * typed->Format().fontSize;
    // Pens count from the text's top left; half a capital's height lifts the point from the
    // baseline to the caret's middle.
    return Vec2{rect.min.x, rect.max.y + capHeight / 2} + pen;
}

void InputField::Arrange() {
    if (!typed) return;
    Object& line = *typed->GetObject();
    FitToContent(line);
    caret->SetOpacity(IsFocused() && std::fmod(Time::RealSeconds() - caretMovedAt, blinkSeconds) < blinkSeconds / 2);
    if (!IsFocused()) {
        line.SetPosition({0, 0});
        return;
    }

    const std::vector<TextLayout::Letter>& letters = typed->Layout().letters;
    // Finds the last letter whose index is not beyond the caret, so letters must be in index order
    // and the first must not lie after it.
    const auto after = std::ranges::upper_bound(letters, static_cast<int>(caretIndex), {}, &TextLayout::Letter::index);
    const Vec2 point = CaretPoint(std::prev(after)->pen);
    const Rect window = line.Parent()->LocalRect();
    const Vec2 margin = caret->Size() / 2.0f;
    const auto heldInWindow = [&] {
        return glm::max(window.min + margin, glm::min(line.LocalPosition() + point, window.max - margin));
    };
    // Slides as little as brings the caret into view, and never so far that room is left unused.
    const Vec2 overflow = glm::max(line.Size() + Vec2{margin.x, 0} - window.Size(), 0.0f);
    line.SetLocalPosition(heldInWindow() - point);
    line.SetPosition(multiline ? Vec2{0, std::clamp(line.Position().y, 0.0f, overflow.y)}
                               : Vec2{std::clamp(line.Position().x, -overflow.x, 0.0f), 0});
    // Worked out again, because the clamp may have moved the line since the first call.
    caret->SetLocalPosition(heldInWindow());
}

}  // namespace gw
