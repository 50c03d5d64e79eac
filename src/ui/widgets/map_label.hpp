#pragma once

#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A part of the heads-up display under which labels of the map do not show, so that no two texts cross.
class HudShelter : public Component {
public:
    /// The screen rectangles of the shelters that are up, with a margin for the captions that hang below buttons.
    static const std::vector<Rect>& Areas();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A label on the map. While the middle of what it names is on the screen, it slides along the screen's edge so
/// as to be read whole; it hides while that middle is off the screen, so that it is never seen cut, and while it
/// passes under a shelter of the heads-up display.
class MapLabel : public Component {
protected:
    void OnUpdate() override;

private:
    /// False, leaving it where it stands, when the middle of what it names is off the screen.
    bool KeepWithinEdges();

    /// Whether it was hidden in the last frame, so that it gives back only the opacity that it took.
    bool isHidden = false;
};

}  // namespace gw
