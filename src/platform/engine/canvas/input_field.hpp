#pragma once

#include <string>

#include "platform/device/input_event.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

class Text;

/// Text that the player types. Tag: `input-field`, around the parts `typed`, `placeholder` and `caret`, which the
/// template `input` supplies.
class InputField : public Image, public PointerHandler {
public:
    /// Raised by every change, from the player or from code.
    Event<const std::string&> OnValueChanged;
    /// Enter. The field keeps the focus.
    Event<const std::string&> OnSubmit;
    /// The focus has gone: by a press elsewhere, by hiding, or by Blur.
    Event<const std::string&> OnEndEdit;

    /// `interactable`
    bool interactable = true;
    /// `limit`: the most characters that it holds; 0 for any number.
    int characterLimit = 0;
    /// `masked`: shows a dot for each character.
    bool masked = false;
    /// `multiline`: wraps, and Enter starts a new line.
    bool multiline = false;

    InputField() { blocks = true; }

    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// Takes the keyboard from any other field. A hidden field cannot.
    void Focus();
    void Blur();
    bool IsFocused() const { return focused == this; }

    bool HitTest(Vec2 point, const Rect& rect) const override { return IsWithinReach(point, rect); }
    void Arrange() override;
    /// The caret blinks with the clock.
    bool ArrangesFromItsBranch() const override { return false; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override { Blur(); }

private:
    void OnPointerClick(const PointerEvent& event) override;
    void Type(const device::InputEvent& event);
    void PressKey(device::EditKey key);
    void Insert(std::u32string_view addition);
    void MoveCaret(std::size_t index);
    void ShowCharacters();
    /// The middle of the caret, were it at a pen's place, in the typed text's own space.
    Vec2 CaretPoint(Vec2 pen) const;

    static inline Handle<InputField> focused;

    Handle<Text> typed;
    Handle<Object> placeholder;
    Handle<Object> caret;
    std::u32string characters;
    std::size_t caretIndex = 0;
    double caretMovedAt = 0;
};

}  // namespace gw
