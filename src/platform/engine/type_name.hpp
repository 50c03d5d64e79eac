#pragma once

#include <string>
#include <typeinfo>

namespace gw {

/// A class's name as written, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace gw
