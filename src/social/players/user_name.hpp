#pragma once

#include <string_view>

namespace gw {

/// Whether a player may ask for a name: 1 to 16 letters, digits and "_", and neither the present nor the reserved one.
bool IsValidUserName(std::string_view name, std::string_view currentName);

}  // namespace gw
