/*
 * Polls the caller's function and rewrites the text only when the seconds, raised to 0 if
 * negative, differ from those last shown.
 */
#include "ui/widgets/countdown_label.hpp"

#include <utility>

#include "core/toolbox/master.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

void CountdownLabel::Follow(std::function<int()> secondsLeft) {
    source = std::move(secondsLeft);
    OnUpdate();
}

void CountdownLabel::OnUpdate() {
    if (!source) return;
    const int seconds = std::max(source(), 0);
    if (std::exchange(shown, seconds) != seconds) Find<Text>("label")->SetText(Master::ConvertSecond(seconds));
}

}  // namespace gw
