#pragma once

#include <limits>

#include "platform/device/geometry.hpp"

namespace gw {

class Attributes;
class Object;

/// Mixed into a widget whose content has a size of its own: a picture, a text, a group of children.
///
/// A side that neither the layout nor code has given a length is open. It follows the content, or is stretched by the
/// row, column or grid that the object stands in.
class Sizer {
public:
    /// How far a group may depart from the content's size.
    enum class Flex {
        Rigid,
        /// Stretched either way, and squeezed in width.
        Stretchy,
        /// Squeezed in height too.
        Elastic,
    };

    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// `min-width`, `min-height`, `max-width`, `max-height`: the bounds of an open side.
    Vec2 minSize{0, 0};
    Vec2 maxSize{unlimited, unlimited};

    virtual ~Sizer() = default;

    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual Flex GetFlex() const { return Flex::Stretchy; }
    virtual bool PlacesChildren() const { return false; }
    /// Runs in the layout step, once the object has its size.
    virtual void Arrange() {}
    /// Whether fitting and arranging read nothing but the object's rectangle, its branch and what their components
    /// note as changed on them: then a branch that has not changed since, at the same rectangle, is arranged already.
    virtual bool ArrangesFromItsBranch() const { return true; }

protected:
    void ReadSizeLimits(const Attributes& attributes);
};

/// Whether a side (0: width, 1: height) is left to the content or to the group.
bool IsOpen(const Object& object, int axis);
/// The length that an object asks for: its own, or its content's where the side is open.
float WantedWidth(const Object& object);
float WantedHeight(const Object& object, float width);
/// Gives an object the size of its content on its open sides, unless a group decides its size.
void FitToContent(Object& object);

/// Brings the sizes and places of an object, hidden or not, and of all that is shown below it up to date at once.
/// The engine does this for everything active in every frame; call it only to read a result sooner.
void ArrangeNow(Object* object);

}  // namespace gw
