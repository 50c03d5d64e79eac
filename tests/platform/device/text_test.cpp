/*
 * Tests the text side of the device: UTF-8 conversion, colour parsing, and the glyphs and metrics
 * of its fonts. The font tests share one pattern, noting the generation, forcing a change and
 * asking for glyphs again. Quads taken under an earlier generation are kept only for comparison.
 */
#include "platform/device/device_test.hpp"
#include "platform/device/utf8.hpp"

namespace gw::device {
namespace {

TEST(Utf8, RoundTripsAndCountsCharactersOfEveryLength) {
    const std::string text = "aé€😀";
    EXPECT_TRUE(utf8::Decode(text) == U"aé€😀");
    EXPECT_EQ(utf8::Encode(U"aé€😀"), text);
    EXPECT_EQ(utf8::Length(text), 4u);
    EXPECT_EQ(utf8::Truncate(text, 3), "aé€");
    // The limit counts characters: 9 is more than the 4 here, but as bytes it would cut the last
    // of these 10.
    EXPECT_EQ(utf8::Truncate(text, 9), text);
}

TEST(Utf8, ReplacesBadBytesAndKeepsWhatFollows) {
    // A stray continuation, a cut sequence, an overlong form, a surrogate, beyond Unicode, no lead byte at all.
    for (const std::string bad : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        // The whole bad sequence becomes one mark, and a cut one must not swallow the y.
        EXPECT_EQ(utf8::Sanitize("x" + bad + "y"), "x\uFFFDy");
        EXPECT_EQ(utf8::Sanitize(bad), "\uFFFD");
    }
}

TEST(ColorText, ParsesOnlyWholeHexColours) {
    // 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(Color::Parse("#FF0033"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color::Parse("#00ff0033"), (Color{0, 1, 0, 0.2f}));
    // The seven characters without a hash have the length of a valid colour, and the minus sign is
    // one a number parser might accept.
    for (const char* bad : {"", "#fff", "ff00330", "#ff003g", "#-f0033"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

using DeviceFonts = DeviceTest;

TEST_F(DeviceFonts, KernAndFallBack) {
    Fonts& fonts = device.GetFonts();
    EXPECT_LT(fonts.Kerning('A', 'V'), -0.01f);
    EXPECT_EQ(fonts.Kerning('H', 'H'), 0);
    EXPECT_NEAR(fonts.CapHeight(), 0.71f, 0.01f);

    const char32_t onlyInFallback = U'Ⱡ';
    const char32_t inNeither = U'\U000F0000';
    // Differing from the advance of a character no font has shows that the fallback was used.
    EXPECT_NE(fonts.Advance(onlyInFallback), fonts.Advance(inNeither));
    EXPECT_TRUE(fonts.Glyph(' ', 40).bounds.IsEmpty());
}

TEST_F(DeviceFonts, GainTexelsButNotSizeInALargerWindow) {
    Fonts& fonts = device.GetFonts();
    const GlyphQuad small = fonts.Glyph('H', 100);
    const int generation = fonts.Generation();
    fonts.SetPixelDensity(2);
    const GlyphQuad large = fonts.Glyph('H', 100);

    EXPECT_NE(fonts.Generation(), generation);
    EXPECT_GT(large.uv.Size().y, small.uv.Size().y * 3.5f);
    // The cap height of 0.71 times the size of 100, whatever the density; coarser texels get a
    // wider tolerance.
    EXPECT_NEAR(large.bounds.max.y, 71, 2);
    EXPECT_NEAR(small.bounds.max.y, 71, 4);
    EXPECT_NEAR(fonts.Glyph('H', 100, 6).bounds.max.y, 77, 2);
}

TEST_F(DeviceFonts, StartAfreshOnAnotherTextureWhenTheAtlasIsFull) {
    Fonts& fonts = device.GetFonts();
    const TextureId first = fonts.Glyph('A', 600).texture;
    const int generation = fonts.Generation();
    GlyphQuad last;
    float lowest = 0;
    // The upper bound ends the loop if the atlas never fills, and the assertion after it then
    // fails.
    for (char32_t c = 'A'; c < 0x250 && fonts.Generation() == generation; ++c) {
        last = fonts.Glyph(c, 600);
        if (last.texture == first) lowest = std::max(lowest, last.uv.max.y);
    }

    ASSERT_NE(fonts.Generation(), generation);
    EXPECT_NE(last.texture, first);
    EXPECT_FALSE(last.bounds.IsEmpty());
    // At half the game's size, as here, a page is 1024 texels high.
    EXPECT_LE(lowest, 1024);
}

}  // namespace
}  // namespace gw::device
