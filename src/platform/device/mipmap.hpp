#pragma once

#include "platform/device/texture_source.hpp"

namespace gw::device {

/// The next smaller copy of a picture: half as wide and high, rounded down, but at least one pixel. Each of its pixels
/// is the mean of the part of `image` that it covers, so a pixel of an odd edge is shared by its two neighbours. The
/// colours must be premultiplied, or a transparent pixel would still lend its colour to the mean.
Image HalveImage(const Image& image);

}  // namespace gw::device
