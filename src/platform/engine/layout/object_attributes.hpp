#pragma once

namespace gw {

class Attributes;
class Object;

/// Reads the attributes that every element has: its id, place, size and draw order.
void ConfigureObject(Object& object, const Attributes& attributes);

}  // namespace gw
