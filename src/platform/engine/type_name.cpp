/*
 * Demangles a type's name and keeps what follows its last colon: `gw::Tween` gives `Tween`.
 */
#include "platform/engine/type_name.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace gw {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace gw
