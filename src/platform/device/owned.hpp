#pragma once

#include <memory>

namespace gw::device {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Owns something that a C library made, and gives it back through `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace gw::device
