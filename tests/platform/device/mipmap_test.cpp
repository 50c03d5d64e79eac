#include "platform/device/mipmap.hpp"

#include <gtest/gtest.h>

namespace gw::device {
namespace {

/// One channel per pixel stands for all four, which the other three copy.
Image GreyImage(glm::ivec2 size, const std::vector<std::uint8_t>& levels) {
    Image image(size);
    for (std::size_t i = 0; i < levels.size(); ++i) std::fill_n(&image.bytes[i * Image::channels], 4, levels[i]);
    return image;
}

std::vector<std::uint8_t> RedsOf(const Image& image) {
    std::vector<std::uint8_t> reds;
    for (std::size_t i = 0; i < image.bytes.size(); i += Image::channels) reds.push_back(image.bytes[i]);
    return reds;
}

TEST(HalveImage, AveragesWhatEachPixelCoversAndSharesTheMiddleOfAnOddEdge) {
    const struct {
        glm::ivec2 size;
        std::vector<std::uint8_t> levels;
        glm::ivec2 halvedSize;
        std::vector<std::uint8_t> halved;
    } cases[] = {
        {{4, 2}, {0, 4, 10, 20, 8, 0, 30, 40}, {2, 1}, {3, 25}},
        // Halves round up: 2 / 4 is 0.5 and 1 / 4 is 0.25.
        {{2, 2}, {2, 0, 0, 0}, {1, 1}, {1}},
        {{2, 2}, {1, 0, 0, 0}, {1, 1}, {0}},
        {{1, 1}, {77}, {1, 1}, {77}},
        {{3, 1}, {30, 60, 120}, {1, 1}, {70}},
        {{1, 3}, {30, 60, 120}, {1, 1}, {70}},
        // The third pixel gives half of itself to each: (2 * 10 + 2 * 20 + 30) / 5 and (30 + 2 * 40 + 2 * 50) / 5.
        {{5, 1}, {10, 20, 30, 40, 50}, {2, 1}, {18, 42}},
        // Columns weighted 2 2 1 and 1 2 2, rows 1 1 1: (2 * 5 + 2 * 5 + 5) * 3 / 15 and 5 * 3 / 15.
        {{5, 3}, {5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0}, {2, 1}, {5, 1}},
    };
    for (const auto& [size, levels, halvedSize, halved] : cases) {
        const Image result = HalveImage(GreyImage(size, levels));
        EXPECT_EQ(result.size, halvedSize) << size.x << "x" << size.y;
        EXPECT_EQ(RedsOf(result), halved) << size.x << "x" << size.y;
    }
}

TEST(HalveImage, AveragesPremultipliedPixelsIntoAPremultipliedOne) {
    // Opaque red, clear, green at an alpha of 100, clear.
    Image image({2, 2});
    image.bytes = {255, 0, 0, 255, 0, 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0};
    // A quarter of red and a quarter of the green, at the mean alpha of (255 + 100) / 4.
    EXPECT_EQ(HalveImage(image).bytes, (std::vector<std::uint8_t>{64, 25, 0, 89}));
}

}  // namespace
}  // namespace gw::device
