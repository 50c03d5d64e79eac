/*
 * Turns one SDL event at a time into at most one game event, mapping window positions to screen
 * units through a Letterbox built anew for each call. Between calls the translator remembers the
 * last mouse position, which gives a wheel turn its place, and the fingers that are down, whose
 * spread gives a pinch its zoom. Typing, pasting and editing keys yield nothing until SetTextInput
 * turns text input on, while Escape works regardless.
 */
#include "platform/device/input_translator.hpp"

#include <utility>

#include "platform/device/letterbox.hpp"
#include "platform/device/utf8.hpp"

namespace gw::device {
namespace {

using Type = InputEvent::Type;

constexpr float zoomPerNotch = 1.1f;

// Breaks and tabs must become spaces before the erasure below, which would otherwise drop them and
// join two words: "a\r\nb" gives "a b". Nothing if no characters remain.
std::optional<InputEvent> TextEvent(std::string_view raw) {
    std::u32string characters = utf8::Decode(raw);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == '\n' || c == '\t'; }, U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' ' || (c >= 0x7f && c < 0xa0); });
    if (characters.empty()) return std::nullopt;
    return InputEvent{.type = Type::Text, .text = utf8::Encode(characters)};
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<EditKey> ToEditKey(SDL_Keycode code) {
    static const std::map<SDL_Keycode, EditKey> keys{
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};
    const auto found = keys.find(code);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
    const Letterbox box(windowSize);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            pointer = box.ToScreen(Vec2(event.motion.x, event.motion.y));
            return InputEvent{Type::PointerMove, pointer};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            pointer = box.ToScreen(Vec2(event.button.x, event.button.y));
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, pointer};
        case SDL_MOUSEWHEEL:
            // Notches are an exponent, so turning back undoes a zoom exactly: two up give 1.21,
            // one down about 0.91.
            return InputEvent{Type::Zoom, pointer, std::pow(zoomPerNotch, event.wheel.preciseY)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so they are scaled to its
            // size first.
            return FromFinger(event.tfinger, box.ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * windowSize));
        case SDL_KEYDOWN:
            return FromKey(event.key);
        case SDL_TEXTINPUT:
            return textInput ? TextEvent(event.text.text) : std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::FromKey(const SDL_KeyboardEvent& key) const {
    // Holding the key down goes back only once.
    if (key.keysym.sym == SDLK_ESCAPE && !key.repeat) return InputEvent{Type::Back};
    if (!textInput) return std::nullopt;
    // The clipboard's copy is freed when this statement ends, after TextEvent has built its own
    // string.
    if (IsPaste(key.keysym)) return TextEvent(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
    if (const auto edit = ToEditKey(key.keysym.sym)) return InputEvent{.type = Type::Key, .key = *edit};
    return std::nullopt;
}

// SDL already reports the first finger as the mouse, so only a pinch is left to recognise.
std::optional<InputEvent> InputTranslator::FromFinger(const SDL_TouchFingerEvent& finger, Vec2 position) {
    if (finger.type == SDL_FINGERUP) {
        fingers.erase(finger.fingerId);
        return std::nullopt;
    }
    // A new finger starts at its present position, so touching down never zooms. Positions are
    // kept up to date with one or three fingers down too, so that a later pinch starts without a
    // jump.
    Vec2& moved = fingers.try_emplace(finger.fingerId, position).first->second;
    const Vec2 before = std::exchange(moved, position);
    if (fingers.size() != 2 || before == position) return std::nullopt;

    const Vec2 other = fingers.begin()->first == finger.fingerId ? fingers.rbegin()->second : fingers.begin()->second;
    // At least one unit, so that fingers that meet cannot cause a division by zero.
    const auto span = [other](Vec2 point) { return std::max(glm::distance(point, other), 1.0f); };
    // Centred between the fingers: moving from 100 to 150 units apart zooms by 1.5.
    return InputEvent{Type::Zoom, (position + other) * 0.5f, span(position) / span(before)};
}

}  // namespace gw::device
