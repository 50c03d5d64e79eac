#pragma once

#include <array>
#include <optional>

#include "core/language/text_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class ChangeTextLanguageControl;

/// Shows a text on one line of a box, and scrolls it round and round when it is too wide. Template: `marquee`.
class TextRunHozirontal : public Component {
public:
    void SetTextRun(TextData text, std::optional<TextData> added = {});
    /// Empties the box.
    void StopRunText();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Restart();
    /// Puts the leading copy this far left of its place of rest, and the other behind it.
    void Place(float offset);

    std::array<Handle<ChangeTextLanguageControl>, 2> textRun;
    /// From the start of one copy to the start of the next.
    float passLength = 0;
    float secondsIntoPass = 0;
};

}  // namespace gw
