#pragma once

#include <optional>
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

/// When a measure of an object's place on the screen was taken. It holds while the camera and the tree's shape stay
/// the same, and neither the object nor any of its ancestors has changed since the span in which it was taken began.
struct ScreenStanding {
    std::uint64_t span = 0;
    std::uint64_t shape = 0;
    Affine camera;

    static ScreenStanding Now();
    bool Holds(const Object& object) const;
};

/// A bubble on the map, such as a factory's products or a building's notice. It hides whole, and takes no tap, while
/// any of it passes under a shelter of the heads-up display: what shows there, and what a tap there reaches, is the
/// HUD.
class MapBubble : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Whether its rectangle on the screen meets a shelter's.
    bool IsUnderHud() const;
    /// Its rectangle on the screen. Every label asks for every bubble's in each frame.
    Rect ScreenArea() const;
    void SetHidden(bool hidden);
    /// Whether a bubble that shows stands over any of it, leaving out those beside it under the same parent: a
    /// neighbour's notice, which rises over the roofs behind it, is read first.
    bool IsUnderBubble() const;

private:
    /// Whether it was hidden in the last frame, so that it gives back only the opacity and the input that it took.
    bool isHidden = false;
    /// Its own `takesInput` from before it hid.
    bool tookInput = true;
    /// The last `ScreenArea`, and when it was measured.
    struct KnownArea {
        ScreenStanding standing;
        Rect rect;
    };
    mutable std::optional<KnownArea> knownArea;
};

/// A label on the map, hidden as a bubble is, and also while another building's bubble covers a part of it. While the
/// middle of what it names is on the screen, it slides along the screen's edge so as to be read whole; it hides while
/// that middle is off the screen, so that it is never seen cut.
class MapLabel : public MapBubble {
protected:
    /// Not counted among the bubbles, so that two labels never hide each other.
    void OnEnable() override {}
    void OnDisable() override {}
    void OnUpdate() override;

private:
    /// What its place on the screen follows, its nudge left out: the parent's place there, which the camera moves, and
    /// its own place and rectangle in the parent.
    struct Footing {
        Affine parentToScreen;
        Rect parentRect;
        Vec2 position;
        Rect anchors;
        Rect rect;

        bool operator==(const Footing&) const = default;
    };

    /// False, leaving it where it stands, when the middle of what it names is off the screen. Works the nudge out again
    /// only when its footing has changed, so that a still frame is stamped with no change, and looks at the footing
    /// only when the label or an ancestor has changed, or the camera.
    bool KeepWithinEdges();
    /// Its footing as it stands in this frame.
    Footing FootingNow() const;
    /// What `KeepWithinEdges` does when the footing has changed.
    bool PlaceWithinEdges();

    /// What the nudge was last worked out from, when, and what it found.
    std::optional<Footing> footing;
    ScreenStanding footingStanding;
    bool isOnScreen = false;
};

}  // namespace gw
