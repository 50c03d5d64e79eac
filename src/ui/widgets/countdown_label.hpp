#pragma once

#include <optional>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Shows the time that is left of something, as "01:02:05". It keeps no time of its own. Template: `countdown`.
class CountdownLabel : public Component {
public:
    /// Asks `secondsLeft` now, and in every frame in which it is shown.
    void Follow(std::function<int()> secondsLeft);

protected:
    void OnUpdate() override;

private:
    std::function<int()> source;
    std::optional<int> shown;
};

}  // namespace gw
