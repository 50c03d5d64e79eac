#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/object.hpp"

/// What a player can see and reach on the screen right now.
namespace gw::screen {

/// The active objects that an id path names, in the order of the tree.
std::vector<Object*> Matches(std::string_view path);
/// The active objects with a handler for presses.
std::vector<Object*> Tappables();
/// An object's rectangle on the screen or, if it has none, what its children and sprites cover.
Rect BoundsOf(Object* object);
/// A screen point at which a tap reaches the object.
std::optional<Vec2> TapPoint(Object* object);
/// The visible texts on and below an object, with spaces between them.
std::string TextOf(Object* object);
/// Whether a visible text asks for a word that the language table lacks.
bool ShowsMissingWord();
/// Its id below those of its nearest named ancestors.
std::string PathOf(const Object* object);

}  // namespace gw::screen
