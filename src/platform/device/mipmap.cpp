#include "platform/device/mipmap.hpp"

#include <array>
#include <numeric>

namespace gw::device {
namespace {

/// The pixels of a row or column of the larger picture that one pixel of the smaller covers, and how much of each.
struct Span {
    int first = 0;
    /// Never more than three pixels, as the smaller is at least half as long as the larger.
    std::array<std::uint64_t, 3> weights{};
};

/// Measured in parts of a larger pixel such that each span's weights add up to `larger / gcd(larger, smaller)`.
std::vector<Span> SpansOf(int larger, int smaller) {
    const int part = std::gcd(larger, smaller);
    std::vector<Span> spans(static_cast<std::size_t>(smaller));
    for (int i = 0; i < smaller; ++i) {
        // In units of 1/smaller of a larger pixel, the smaller pixel i covers [i * larger, (i + 1) * larger).
        const int begin = i * larger;
        const int end = begin + larger;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = begin / smaller;
        for (int j = span.first; j * smaller < end; ++j) {
            const int covered = std::min((j + 1) * smaller, end) - std::max(j * smaller, begin);
            span.weights.at(static_cast<std::size_t>(j - span.first)) = static_cast<std::uint64_t>(covered / part);
        }
    }
    return spans;
}

/// The common case, in which each smaller pixel covers four whole ones: the same means, several times sooner.
Image HalveEvenImage(const Image& image) {
    constexpr int step = Image::channels;
    Image halved(image.size / 2);
    const auto pitch = static_cast<std::size_t>(image.Pitch());
    std::uint8_t* out = halved.bytes.data();
    for (int y = 0; y < halved.size.y; ++y) {
        const std::uint8_t* top = &image.bytes[static_cast<std::size_t>(2 * y) * pitch];
        const std::uint8_t* bottom = top + pitch;
        for (int x = 0; x < halved.size.x * step; x += step, top += 2 * step, bottom += 2 * step) {
            for (int c = 0; c < step; ++c) {
                *out++ = static_cast<std::uint8_t>((top[c] + top[c + step] + bottom[c] + bottom[c + step] + 2) / 4);
            }
        }
    }
    return halved;
}

}  // namespace

Image HalveImage(const Image& image) {
    if (image.size.x % 2 == 0 && image.size.y % 2 == 0 && image.size.x > 0 && image.size.y > 0) {
        return HalveEvenImage(image);
    }
    const glm::ivec2 size = glm::max(image.size / 2, 1);
    const std::vector<Span> columns = SpansOf(image.size.x, size.x);
    const std::vector<Span> rows = SpansOf(image.size.y, size.y);
    const auto total = static_cast<std::uint64_t>(image.size.x / std::gcd(image.size.x, size.x)) *
                       static_cast<std::uint64_t>(image.size.y / std::gcd(image.size.y, size.y));
    Image halved(size);
    std::uint8_t* out = halved.bytes.data();
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            std::array<std::uint64_t, Image::channels> sums{};
            for (std::size_t y = 0; y < row.weights.size() && row.weights[y] != 0; ++y) {
                const std::uint8_t* in =
                    &image.bytes[(static_cast<std::size_t>(row.first + y) * image.size.x + column.first) *
                                 Image::channels];
                for (std::size_t x = 0; x < column.weights.size() && column.weights[x] != 0; ++x) {
                    const std::uint64_t weight = row.weights[y] * column.weights[x];
                    for (std::size_t c = 0; c < sums.size(); ++c) sums[c] += weight * *in++;
                }
            }
            for (const std::uint64_t sum : sums) *out++ = static_cast<std::uint8_t>((sum + total / 2) / total);
        }
    }
    return halved;
}

}  // namespace gw::device
