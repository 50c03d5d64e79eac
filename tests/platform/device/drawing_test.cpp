/*
 * Tests drawing from the list of shapes down to the pixels. The tests of DrawList need no renderer
 * and check which call each quad joins. Those on DeviceDrawing fill the list, let Shoot save a
 * screenshot and read it back, and ask Shows for the colour at a point in screen units; the window
 * is at half size unless a test opens another. Further tests ask when a frame counts as changed,
 * through Renderer::Present and on ShownFrame alone. The fixture's list keeps its quads from one
 * shot to the next until Clear.
 */
#include "platform/device/device_test.hpp"
#include "platform/device/glyph_page.hpp"
#include "platform/device/image_file.hpp"
#include "platform/device/shown_frame.hpp"
#include "platform/device/video.hpp"

namespace gw::device {
namespace {

const Quad wholeScreen = CornersOf({{0, 0}, screenSize});

TEST(DrawList, MergesRunsOfOneStateAndDropsWhatCannotBeSeen) {
    DrawList list;
    const auto add = [&](TextureId texture, Vec2 at, Blend blend = Blend::Normal, Color color = {}) {
        list.AddQuad(texture, CornersOf({at, at + 10.0f}), Rect{}, color, blend);
    };
    // Two of these five stay, both in one call. The second lies off the screen, the third is fully
    // clear, and the fourth's alpha of 0.001 is about a quarter of one step in 255. The dropped
    // ones have another texture, so keeping one would add a call.
    add(1, {0, 0});
    add(2, {-50, 0});
    add(2, {0, 0}, Blend::Normal, Color{}.WithAlpha(0));
    add(2, {0, 0}, Blend::Additive, Color{}.WithAlpha(0.001f));
    add(1, {500, 500});
    EXPECT_EQ(list.DrawCalls(), 1);

    add(1, {0, 0}, Blend::Additive);
    list.SetClip(Rect{{0, 0}, {100, 100}});
    add(1, {0, 0}, Blend::Additive);
    // Lies outside the clip of 100 by 100, so it adds neither a call nor vertices.
    add(2, {500, 500});
    EXPECT_EQ(list.DrawCalls(), 3);
    // Four quads of four vertices are left: two normal ones, one additive, and one additive under
    // the clip.
    EXPECT_EQ(list.Vertices().size(), 16u);
}

TEST(DrawListTest, AShapeJoinsAnEarlierCallOnlyIfNothingNewerLiesUnderIt) {
    DrawList list;
    const auto add = [&](TextureId texture, Vec2 center) {
        list.AddQuad(texture, CornersOf(Rect::Around(center, {50, 50})), Rect{}, Color{});
    };
    // The textures alternate, but the pairs lie 200 apart, so each later quad of texture 1 can
    // join the first call without going beneath a quad that it should cover.
    for (const float y : {100.0f, 300.0f, 500.0f}) {
        add(1, {100, y});
        add(2, {100, y});
    }
    EXPECT_EQ(list.DrawCalls(), 2);
    // Overlaps the quad of texture 2 at (100, 300). In the first call it would be drawn beneath
    // that quad, so it needs a call after the second.
    add(1, {120, 320});
    EXPECT_EQ(list.DrawCalls(), 3);
}

TEST(DrawListTest, EachQuadGoesToTheFirstFittingCallAfterAllThatLieUnderItAndCanBeAddedAgainAsItWas) {
    // Quads large and small, on the edges of the screen and of the groups of cells that are set at once.
    const std::vector<std::pair<TextureId, Rect>> quads = {
        {1, {{0, 0}, screenSize}},
        {2, {{0, 0}, screenSize}},
        {1, {{100, 100}, {140, 140}}},
        {1, {{10, 10}, {20, 20}}},
        {2, {{100, 100}, {140, 140}}},
        {1, {{120, 120}, {700, 900}}},
        {2, {{600, 0}, {1242, 2208}}},
        {1, {{127, 127}, {129, 129}}},
        {3, {{0, 2000}, {1242, 2208}}},
        {2, {{10, 10}, {20, 20}}},
        {1, {{1200, 2150}, {1300, 2300}}},
        {3, {{64, 64}, {191, 191}}},
        {1, {{0, 0}, {1242, 2208}}},
        {2, {{130, 130}, {131, 131}}},
        {3, {{500, 500}, {510, 510}}},
        // Rows of 7, 8, 9, 16 and 18 cells, which are read eight at a time.
        {2, {{32, 40}, {255, 60}}},
        {1, {{64, 50}, {319, 70}}},
        {3, {{96, 30}, {383, 100}}},
        {2, {{0, 60}, {511, 80}}},
        {1, {{700, 1000}, {1242, 1100}}},
        {3, {{1010, 90}, {1240, 95}}},
        {1, {{200, 45}, {230, 55}}},
        {2, {{1000, 1050}, {1010, 1060}}},
        {3, {{250, 70}, {300, 75}}},
        // A newer call under only the last cell of a row of 9, 8 or 7.
        {4, {{260, 1508}, {276, 1524}}},
        {1, {{0, 1508}, {280, 1520}}},
        {4, {{484, 1540}, {500, 1550}}},
        {2, {{256, 1540}, {511, 1550}}},
        {4, {{200, 1572}, {210, 1580}}},
        {3, {{0, 1572}, {223, 1580}}},
    };
    // The same rule cell by cell, as a plain grid.
    constexpr int cell = 32;
    // Each cell holds the newest call that touches it. 0 stands for the first call and also for
    // none, which does no harm, since the search below starts at 0 either way. The extra row and
    // column take quads that reach the screen's edge: 2208 / 32 = 69 is a valid row only if there
    // are 70.
    std::vector<std::vector<int>> top(screenSize.y / cell + 1, std::vector<int>(screenSize.x / cell + 1, 0));
    std::vector<TextureId> textures;
    std::vector<int> expected;
    DrawList list;
    for (const auto& [texture, rect] : quads) {
        const Rect shown = rect.Intersect({{0, 0}, screenSize});
        const glm::ivec2 low = glm::ivec2(shown.min) / cell;
        const glm::ivec2 high = glm::ivec2(shown.max) / cell;
        // The search starts at the newest call under the quad and goes up to the first with its
        // texture, or to a new one. The first five quads give 0, 1, 2, 2 and 3: the fourth finds
        // call 1 beneath it and joins call 2, while the fifth lies on call 2 and has to open call
        // 3.
        int batch = 0;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) batch = std::max(batch, top[y][x]);
        }
        while (batch < static_cast<int>(textures.size()) && textures[batch] != texture) ++batch;
        if (batch == static_cast<int>(textures.size())) textures.push_back(texture);
        // The cell at high is included, hence the + 1. Overwriting needs no comparison, because
        // batch is at least as high as what each of these cells held.
        for (int y = low.y; y <= high.y; ++y) std::fill(&top[y][low.x], &top[y][high.x] + 1, batch);
        expected.push_back(batch);
        list.AddQuad(texture, CornersOf(rect), Rect{}, Color{});
    }
    const auto batchesOf = [](const DrawList& drawn) {
        std::vector<int> found(drawn.Vertices().size() / 4);
        for (std::size_t batch = 0; batch < drawn.Batches().size(); ++batch) {
            // A batch names a quad by its first vertex, so dividing by 4 gives the quad's place in
            // the order of adding.
            for (const std::uint32_t quad : drawn.Batches()[batch].quads) found[quad / 4] = static_cast<int>(batch);
        }
        return found;
    };
    EXPECT_EQ(batchesOf(list), expected);

    std::vector<DrawList::Shape> shapes;
    // Copied from the first shape on and added to an empty list, the shapes must fall into the
    // same calls again, with the same corners and colours.
    list.CopyShapes(0, shapes);
    DrawList again;
    again.AddAgain(shapes);
    EXPECT_EQ(batchesOf(again), expected);
    ASSERT_EQ(again.Vertices().size(), list.Vertices().size());
    for (std::size_t i = 0; i < list.Vertices().size(); ++i) {
        EXPECT_EQ(again.Vertices()[i].position, list.Vertices()[i].position);
        EXPECT_EQ(again.Vertices()[i].color, list.Vertices()[i].color);
    }
}

TEST(DrawListTest, APieceGoesToOneCallForEachOfItsTexturesAfterAllThatLieUnderAnyOfItsQuads) {
    const auto square = [](Vec2 center) { return CornersOf(Rect::Around(center, {40, 40})); };
    // A list of its own, used only to make the shapes that are then added as one piece.
    DrawList aside;
    for (const auto& [texture, center] : {std::pair{1u, Vec2{600, 1000}}, {1u, {1000, 2000}}, {2u, {100, 100}}}) {
        aside.AddQuad(texture, square(center), Rect{}, Color{});
    }
    std::vector<DrawList::Shape> piece;
    aside.CopyShapes(0, piece);

    DrawList list;
    list.AddQuad(1, square({100, 100}), Rect{}, Color{});
    list.AddQuad(2, square({1000, 2000}), Rect{}, Color{});
    list.AddPiece(piece);
    // Alone, the first of the piece would join the first call; with the second, it waits until after the second.
    std::vector<int> batchOf(list.Vertices().size() / 4);
    for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
        for (const std::uint32_t quad : list.Batches()[batch].quads) batchOf[quad / 4] = static_cast<int>(batch);
    }
    // At (1000, 2000) the piece's texture 1 lies over call 1, so both its quads go to a new call
    // 2, although (600, 1000) is free. Its texture 2 lies over call 0 at (100, 100) and joins call
    // 1, the first later one with its texture.
    EXPECT_EQ(batchOf, (std::vector{0, 1, 2, 2, 1}));
}

class DeviceDrawing : public DeviceTest {
protected:
    TextureId TextureOf(glm::ivec2 size, std::vector<std::uint8_t> bytes) {
        Image image(size);
        image.bytes = std::move(bytes);
        // The name comes from the size alone, so pictures made in one test need different sizes,
        // or the second overwrites the file of the first. The bytes are RGBA, top row first.
        const std::filesystem::path file = folder / fmt::format("{}x{}.png", size.x, size.y);
        SavePng(image, file);
        return renderer.LoadTexture(file);
    }

    void Shoot() {
        device.SaveScreenshot(list, folder / "shot.png");
        shot = LoadImage(folder / "shot.png");
    }

    // Turns a point in screen units, with y up, into a pixel of the shot, with y down: at half
    // size (200, 396) is pixel (100, 906). The point's y must be above 0, since 0 gives the row
    // just past the last. The tolerance holds for each channel and takes up rounding.
    testing::AssertionResult Shows(Vec2 point, std::uint32_t rgb, int tolerance = 6) {
        const glm::ivec2 pixel =
            Vec2{point.x, screenSize.y - point.y} * (static_cast<float>(shot.size.x) / screenSize.x);
        const std::uint8_t* seen = shot.At(pixel.x, pixel.y);
        for (int i = 0; i < 3; ++i) {
            // Takes red, green and blue in turn from bits 16, 8 and 0; the shot's alpha is not
            // compared.
            if (std::abs(seen[i] - static_cast<int>(rgb >> (16 - 8 * i) & 0xff)) > tolerance) {
                return testing::AssertionFailure() << fmt::format("#{:02x}", fmt::join(seen, seen + 3, ""));
            }
        }
        return testing::AssertionSuccess();
    }

    Renderer& renderer = device.GetRenderer();
    DrawList list;
    Image shot;
};

TEST_F(DeviceDrawing, BlendsAndClipsWithYUp) {
    list.AddQuad(whiteTexture, wholeScreen, Rect{}, Color::Hex(0x000080));
    list.SetClip(Rect{{0, 0}, {400, 400}});
    list.AddQuad(whiteTexture, wholeScreen, Rect{}, Color::Hex(0xff0000, 0.5f));
    list.SetClip(std::nullopt);
    list.AddTriangle(whiteTexture, {Vec2{600, 0}, {1200, 0}, {1200, 600}}, {}, Color::Hex(0x00ff00, 0.5f),
                     Blend::Additive);
    Shoot();
    EXPECT_EQ(shot.size, glm::ivec2(621, 1104));
    // Half red over 0x000080 gives 0x80 of red and leaves 0x40 of blue. This point and the next
    // lie two pixels to either side of the clip's upper edge at 400.
    EXPECT_TRUE(Shows({200, 396}, 0x800040));
    EXPECT_TRUE(Shows({200, 404}, 0x000080));
    // Additive blending leaves the blue as it was and adds half green, so 0x008080. The point
    // (700, 500) is within the triangle's bounds but above its slanted side, which stands at 100
    // there.
    EXPECT_TRUE(Shows({1100, 100}, 0x008080));
    EXPECT_TRUE(Shows({700, 500}, 0x000080));
}

TEST_F(DeviceDrawing, PicturesStandUprightWithoutDarkFringesEvenAfterEviction) {
    // Two pixels, opaque red above fully clear black. The black matters: it is what could darken
    // the edge between them.
    const TextureId redOverClear = TextureOf({1, 2}, {255, 0, 0, 255, 0, 0, 0, 0});
    EXPECT_EQ(renderer.AlphaAt(redOverClear, 0, 0), 1);
    EXPECT_EQ(renderer.AlphaAt(redOverClear, 0, 1), 0);
    // Column 1 lies outside the picture, which counts as clear.
    EXPECT_EQ(renderer.AlphaAt(redOverClear, 1, 0), 0);
    list.AddQuad(whiteTexture, wholeScreen, Rect{}, {});
    list.AddQuad(redOverClear, wholeScreen, Rect{{0, 0}, {1, 2}}, {});
    Shoot();
    renderer.EvictUnused();
    // The first frame after EvictUnused draws nothing, so the picture is dropped and the second
    // shot has to load it from its file again.
    renderer.PrepareTextures(DrawList());
    Shoot();
    EXPECT_TRUE(Shows({600, 2100}, 0xff0000));
    // Halfway between the two pixels the picture is half clear, and over white that must be
    // 0xff8080. Mixing the red with the hidden black before applying alpha would give about
    // 0xbf8080, a dark fringe.
    EXPECT_TRUE(Shows({600, 1104}, 0xff8080));
    EXPECT_TRUE(Shows({600, 100}, 0xffffff));
}

// Once decoded, a picture needs its file no more, so a missing file tells what was decoded when.
TEST_F(DeviceDrawing, APreparedPictureIsDecodedWithTheScenesFirstFrameAndKeptUntilTheNext) {
    device.OpenOffscreenWindow();
    const TextureId red = TextureOf({1, 1}, {255, 0, 0, 255});
    renderer.EvictUnused();
    renderer.Prepare(red);
    // The picture must be decoded by the end of this call, though the frame does not draw it,
    // because its file is removed next.
    renderer.PrepareTextures(DrawList());
    std::filesystem::remove(folder / "1x1.png");
    // One more frame without the picture must not drop it, since EvictUnused has not been called
    // again.
    renderer.PrepareTextures(DrawList());
    list.AddQuad(red, wholeScreen, Rect{{0, 0}, {1, 1}}, {});
    Shoot();
    EXPECT_TRUE(Shows({600, 1104}, 0xff0000));

    renderer.EvictUnused();
    // This time nobody has asked for the picture, so it is dropped, and drawing it needs the file
    // that is gone.
    renderer.PrepareTextures(DrawList());
    EXPECT_ANY_THROW(Shoot());
}

TEST_F(DeviceDrawing, ThinLinesSurviveShrinkingEvenInPicturesOfOddSizes) {
    // The pictures are drawn 32 units wide, which is 16 pixels at half size, so one pixel stands
    // for about 8 columns. Sampling single texels would hit some lines and miss others. A side of
    // 127 cannot be halved evenly, which tests the shrinking of odd sizes.
    const struct {
        int side;
        float left;
    } pictures[] = {{128, 0}, {127, 100}};
    for (const auto [side, left] : pictures) {
        std::vector<std::uint8_t> stripes;
        for (int i = 0; i < side * side; ++i) {
            // The picture is filled row by row, so i % side is the column. One column in four is
            // white, which averages to 255 / 4, about 0x40.
            const std::uint8_t level = i % side % 4 == 0 ? 255 : 0;
            stripes.insert(stripes.end(), {level, level, level, 255});
        }
        const TextureId texture = TextureOf({side, side}, stripes);
        list.AddQuad(texture, CornersOf({{left, 0}, {left + 32, 32}}), Rect{{0, 0}, {side, side}}, {});
    }
    Shoot();
    EXPECT_TRUE(Shows({16, 16}, 0x404040));
    EXPECT_TRUE(Shows({116, 16}, 0x404040));
}

/// Each quarter of the picture in its own colour, from the top left to the bottom right.
Image Quarters(int side, const std::array<std::uint32_t, 4>& colours) {
    Image image({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The index is 0 or 2 for the upper or lower half, plus 0 or 1 for left or right, with
            // y counted from the top row. So the bottom left corner takes colour 2.
            const std::uint32_t rgb = colours[(y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)];
            std::uint8_t* pixel = image.At(x, y);
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(rgb >> (16 - 8 * i));
            pixel[3] = 255;
        }
    }
    return image;
}

/// A picture with a half in other colours, and one without.
class DeviceDrawingHalves : public DeviceDrawing {
protected:
    static constexpr int side = 256;

    void SetUp() override {
        // The half is given darker colours than its whole picture, so that a shot tells which of
        // the two files was drawn. whole.png has no half and must show its own colours at either
        // window size.
        SavePng(Quarters(side, colours), folder / "whole.png");
        SavePng(Quarters(side, colours), folder / "halved.png");
        std::filesystem::create_directory(folder / "half");
        SavePng(Quarters(side / 2, halfColours), folder / "half" / "halved.png");
    }

    /// Draws the left half of each picture at its own size, and checks the colours of its two quarters.
    void ExpectLeftQuarters(const std::array<std::uint32_t, 4>& halvedShows) {
        const struct {
            std::string file;
            float left;
            const std::array<std::uint32_t, 4>& shown;
        } pictures[] = {{"whole.png", 0, colours}, {"halved.png", 400, halvedShows}};
        for (const auto& [file, left, shown] : pictures) {
            // The texture rect is in texels of the whole file, 128 of 256 across, whichever file
            // is drawn. Read as texels of the half, which is only 128 wide, it would cover the
            // full width and bring the right quarters into view.
            list.AddQuad(renderer.LoadTexture(folder / file), CornersOf({{left, 0}, {left + side / 2, side}}),
                         Rect{{0, 0}, {side / 2, side}}, {});
        }
        Shoot();
        for (const auto& [file, left, shown] : pictures) {
            SCOPED_TRACE(file);
            // Points at 32 and 96 of the 128 units drawn. At 96 a rect that was not scaled to the
            // half would show a right quarter.
            for (const float x : {left + side / 8, left + side * 3 / 8}) {
                // Screen y goes up, so 192 of 256 is in the picture's upper quarter and 64 in the
                // lower one.
                EXPECT_TRUE(Shows({x, side * 3 / 4}, shown[0]));
                EXPECT_TRUE(Shows({x, side / 4}, shown[2]));
            }
        }
    }

    const std::array<std::uint32_t, 4> colours{0xff0000, 0x00ff00, 0x0000ff, 0xffff00};
    const std::array<std::uint32_t, 4> halfColours{0x800000, 0x008000, 0x000080, 0x808000};
};

TEST_F(DeviceDrawingHalves, AWindowAtHalfSizeDrawsPicturesFromTheirHalvesInTheFilesTexels) {
    ExpectLeftQuarters(halfColours);
}

TEST_F(DeviceDrawingHalves, AWindowAtFullSizeDrawsPicturesWhole) {
    // At a density of 1 the halves would be too coarse, so both pictures must come from their
    // whole files.
    device.OpenOffscreenWindow(1);
    ExpectLeftQuarters(colours);
}

TEST_F(DeviceDrawing, AnOutlineSurroundsItsGlyph) {
    // The outlined glyph goes first, in blue, and the plain one over it in yellow, so blue stays
    // visible only where the outline reaches past the letter.
    for (const auto& [outline, rgb] : {std::pair{20.0f, 0x0000ffu}, {0.0f, 0xffff00u}}) {
        const GlyphQuad glyph = device.GetFonts().Glyph('L', 400, outline);
        list.AddQuad(glyph.texture, CornersOf({glyph.bounds.min + 100.0f, glyph.bounds.max + 100.0f}), glyph.uv,
                     Color::Hex(rgb));
    }
    Shoot();
    // Measured from the glyph's origin at (100, 100), the points are (140, 20) in the foot of the
    // L, (140, -10) below it but within the outline of 20, and (140, 250) in the open space beside
    // the stem.
    EXPECT_TRUE(Shows({240, 120}, 0xffff00));
    EXPECT_TRUE(Shows({240, 90}, 0x0000ff));
    EXPECT_TRUE(Shows({240, 350}, 0x000000));
}

TEST_F(DeviceDrawing, GlyphsStayInPlaceAsTheirPageGrows) {
    Fonts& fonts = device.GetFonts();
    const auto add = [&](const GlyphQuad& glyph, Vec2 at) {
        list.AddQuad(glyph.texture, CornersOf({glyph.bounds.min + at, glyph.bounds.max + at}), glyph.uv,
                     Color::Hex(0xffff00));
    };
    const GlyphQuad small = fonts.Glyph('L', 400);
    add(small, {100, 100});
    // Makes the page's texture at its first size, so that the larger glyph has to make it grow.
    // The small glyph's quad stays in the list with the uv it was given, which must still fit
    // afterwards.
    Shoot();
    const GlyphQuad large = fonts.Glyph('L', 800);
    ASSERT_EQ(large.texture, small.texture);
    // Below the rows that the page's texture was first made with.
    ASSERT_GT(large.uv.max.y, GlyphPage::growthStep);
    add(large, {300, 1000});
    Shoot();
    EXPECT_TRUE(Shows({240, 120}, 0xffff00));
    // From its origin at (300, 1000) this is (280, 40), twice the offset checked in the small
    // glyph, and so again in the foot. The point after it lies in the open space beside the stem.
    EXPECT_TRUE(Shows({580, 1040}, 0xffff00));
    EXPECT_TRUE(Shows({580, 1300}, 0x000000));
}

TEST_F(DeviceDrawing, AVideoFollowsItsTimeAndLoopsOrEnds) {
    Video looping(renderer, Sample("red_then_blue.ogv"), true);
    Video once(renderer, Sample("red_then_blue.ogv"), false);
    EXPECT_FLOAT_EQ(once.Length(), 1.9f);
    // Neither side is a multiple of 16, the step in which Theora codes its frames, so this must be
    // the size of the visible picture.
    EXPECT_EQ(once.Size(), Vec2(34, 50));
    list.AddQuad(looping.Texture(), CornersOf({{0, 0}, {200, 200}}), Rect{{0, 0}, looping.Size()}, {});
    list.AddQuad(once.Texture(), CornersOf({{200, 0}, {400, 200}}), Rect{{0, 0}, once.Size()}, {});

    // The times reached are 0.95, 1.05 and 2.25 s, and the picture changes between the first two.
    // At 2.25 s the looping video is 0.35 s into its second round and red again, while the other
    // ended at 1.9 s and keeps its last blue picture.
    const struct {
        float step;
        std::uint32_t looping, once;
        bool ended;
    } moments[] = {
        {0.95f, 0xff0000, 0xff0000, false}, {0.1f, 0x0000ff, 0x0000ff, false}, {1.2f, 0xff0000, 0x0000ff, true}};
    for (const auto& moment : moments) {
        looping.Advance(moment.step);
        once.Advance(moment.step);
        Shoot();
        // Lossy video does not give back exact colours, so the tolerance is wider here.
        EXPECT_TRUE(Shows({100, 100}, moment.looping, 16));
        EXPECT_TRUE(Shows({300, 100}, moment.once, 16));
        EXPECT_EQ(once.HasEnded(), moment.ended);
        EXPECT_FALSE(looping.HasEnded());
    }
}

TEST_F(DeviceDrawing, AFrameIsShownOnlyWhenItWouldLookDifferent) {
    device.OpenOffscreenWindow();
    Video video(renderer, Sample("red_then_blue.ogv"), true);
    // A quarter of a pixel at the window's half density.
    constexpr float step = ShownFrame::stillPixels / HeadlessDevice::screenshotDensity;
    const TextureId red = TextureOf({1, 1}, {255, 0, 0, 255});
    // A step is 0.25 / 0.5 = 0.5 units, which makes this move 0.45 and the further one 0.55.
    const Vec2 off{step * 0.9f, 0};
    const Vec2 further{step * 1.1f, 0};
    // Each row is judged against the last frame shown, not the last one offered. From off to
    // further is only 0.1, but further is 0.55 from the shown frame. In the same way 0xfffffe is
    // one level from the shown white, and 0xfffdff is two levels from it.
    const struct {
        std::string_view what;
        Vec2 at;
        std::uint32_t rgb;
        TextureId texture;
        bool shown;
    } frames[] = {
        {"the first", {0, 0}, 0xffffff, whiteTexture, true},
        {"the same again", {0, 0}, 0xffffff, whiteTexture, false},
        {"a move within a quarter of a pixel", off, 0xffffff, whiteTexture, false},
        {"moves that add up to more", further, 0xffffff, whiteTexture, true},
        {"a colour a shade off", further, 0xfffffe, whiteTexture, false},
        {"shades that add up to more", further, 0xfffdff, whiteTexture, true},
        {"another texture", further, 0xfffdff, red, true},
        {"a video", further, 0xfffdff, video.Texture(), true},
        {"a video at the same time", further, 0xfffdff, video.Texture(), false},
    };
    for (const auto& frame : frames) {
        list.Clear();
        list.AddQuad(frame.texture, CornersOf({frame.at, frame.at + 100.0f}), Rect{{0, 0}, {1, 1}},
                     Color::Hex(frame.rgb));
        EXPECT_EQ(renderer.Present(list), frame.shown) << frame.what;
    }
    // The quad and its texture id stay as they were; only the picture inside the texture changes.
    video.Advance(1);
    EXPECT_TRUE(renderer.Present(list)) << "a video's next picture";
    EXPECT_FALSE(renderer.Present(list));
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Present(list)) << "after the window lost its picture";
    // Five rows of the table, the video's next picture and the frame after Invalidate make seven;
    // frames that were held back are not counted.
    EXPECT_EQ(renderer.PresentCount(), 7);
}

// The draw calls follow where shapes lie to within a cell, so a step too small to see can regroup them.
TEST_F(DeviceDrawing, AFrameWhoseQuadsOnlyGoOverToOtherDrawCallsIsNotShown) {
    device.OpenOffscreenWindow();
    constexpr float step = ShownFrame::stillPixels / HeadlessDevice::screenshotDensity;
    const TextureId red = TextureOf({1, 1}, {255, 0, 0, 255});
    const TextureId blue = TextureOf({2, 1}, {0, 0, 255, 255, 0, 0, 255, 255});
    // The blue quad ends at 400, in the cell from 384 to 416. At 416.1 the last quad starts in the
    // next cell and joins the first red call, which makes two calls. At 415.65 it shares the blue
    // quad's cell and needs a third.
    const auto frame = [&](float left) {
        list.Clear();
        list.AddQuad(red, CornersOf({{0, 0}, {100, 100}}), Rect{}, {});
        list.AddQuad(blue, CornersOf({{300, 0}, {400, 100}}), Rect{}, {});
        list.AddQuad(red, CornersOf({{left, 0}, {left + 100, 100}}), Rect{}, {});
        return list.DrawCalls();
    };
    EXPECT_EQ(frame(416.1f), 2);
    EXPECT_TRUE(renderer.Present(list));
    EXPECT_EQ(frame(416.1f - step * 0.9f), 3);
    EXPECT_FALSE(renderer.Present(list));
    // Now 0.55 from the frame last shown, past the limit of 0.5, so the move itself is what gets
    // it shown.
    frame(416.1f - step * 1.1f);
    EXPECT_TRUE(renderer.Present(list));

    // The same quads, with the same calls, but the one that lies on top has changed.
    const auto overlapping = [&](TextureId under, TextureId over) {
        list.Clear();
        list.AddQuad(under, CornersOf({{0, 0}, {100, 100}}), Rect{}, {});
        list.AddQuad(over, CornersOf({{50, 0}, {150, 100}}), Rect{}, {});
    };
    overlapping(red, blue);
    EXPECT_TRUE(renderer.Present(list));
    overlapping(blue, red);
    // Both frames have two quads with the same corners, so only the texture of each quad tells
    // them apart.
    EXPECT_TRUE(renderer.Present(list));
}

TEST_F(DeviceDrawing, TheSameQuadsDrawnWithAnotherBlendOrClipAreShown) {
    device.OpenOffscreenWindow();
    const TextureId red = TextureOf({1, 1}, {255, 0, 0, 255});
    const auto drawn = [&](Blend blend, std::optional<Rect> clip) {
        list.Clear();
        // Set before the quad on each round, because a clip applies to the quads added after it.
        list.SetClip(clip);
        list.AddQuad(red, CornersOf({{0, 0}, {100, 100}}), Rect{}, {}, blend);
        return renderer.Present(list);
    };
    const Rect half{{0, 0}, {50, 100}};
    EXPECT_TRUE(drawn(Blend::Normal, std::nullopt));
    EXPECT_TRUE(drawn(Blend::Additive, std::nullopt)) << "another blend";
    EXPECT_TRUE(drawn(Blend::Additive, half)) << "a clip";
    // The same again is held back, which shows that the blend and clip of the last shown frame
    // were kept.
    EXPECT_FALSE(drawn(Blend::Additive, half));
}

// A frame looks the same only where every quad, in the order added, is drawn by the same texture, blend and clip:
// which batch takes it does not matter, the call does.
TEST(ShownFrameTest, AFrameDiffersWhereAnyQuadIsDrawnByAnotherCallWhateverItsBatch) {
    // What decides a quad's call in these cases; its size and height on the screen are the same
    // for all.
    struct Drawn {
        TextureId texture;
        float left;
        Blend blend = Blend::Normal;
        std::optional<Rect> clip = std::nullopt;
    };
    // Nudged by less than a shown frame's reach, the last quad comes to lie in a cell of the one before it.
    constexpr float apart = 416.1f;
    // 416 is 13 cells of 32, and the quad at 300 ends at 400, in the cell from 384. So 415.9
    // starts in a cell of that quad and 416.1 in the next one.
    constexpr float under = 415.9f;
    const Rect half{{0, 0}, {50, 100}};
    // With apart the quads fall into batches 0, 1, 0, and with under into 0, 1, 2, though nothing
    // visible has changed. Trading textures leaves 0, 1 in both frames, though everything has. So
    // batch numbers alone cannot tell whether a frame differs.
    const struct {
        std::string_view what;
        std::vector<Drawn> shown;
        std::vector<Drawn> next;
        bool regrouped;
        bool differs;
    } cases[] = {
        {"the same frame", {{1, 0}, {2, 300}, {1, apart}}, {{1, 0}, {2, 300}, {1, apart}}, false, false},
        {"a quad gone over to a new call of its texture",
         {{1, 0}, {2, 300}, {1, apart}},
         {{1, 0}, {2, 300}, {1, under}},
         true,
         false},
        {"a quad come back to the first call of its texture",
         {{1, 0}, {2, 300}, {1, under}},
         {{1, 0}, {2, 300}, {1, apart}},
         true,
         false},
        {"a quad drawn by the other call of the same two",
         {{1, 0}, {2, 300}, {1, apart}},
         {{1, 0}, {2, 300}, {2, apart}},
         true,
         true},
        {"two textures that trade places", {{1, 0}, {2, 300}}, {{2, 0}, {1, 300}}, false, true},
        {"another blend", {{1, 0}}, {{1, 0, Blend::Additive}}, false, true},
        {"a clip", {{1, 0}}, {{1, 0, Blend::Normal, half}}, false, true},
    };
    const auto listOf = [](const std::vector<Drawn>& quads) {
        DrawList list;
        for (const Drawn& quad : quads) {
            list.SetClip(quad.clip);
            list.AddQuad(quad.texture, CornersOf({{quad.left, 0}, {quad.left + 100, 100}}), Rect{}, {}, quad.blend);
        }
        return list;
    };
    for (const auto& row : cases) {
        const DrawList shown = listOf(row.shown);
        const DrawList next = listOf(row.next);
        // Checks the row itself first: the two lists must group their quads alike or differently
        // as the row claims, or the check of Differs would not test the case named.
        EXPECT_EQ(!std::ranges::equal(shown.QuadBatches(), next.QuadBatches()), row.regrouped) << row.what;
        ShownFrame frame;
        frame.Keep(shown);
        // At a density of 1 the limit is a quarter of a unit, and the nudge between apart and
        // under is only 0.2.
        EXPECT_EQ(frame.Differs(next, 1), row.differs) << row.what;
    }
}

TEST_F(DeviceDrawing, BadFilesAreNamed) {
    EXPECT_THAT([&] { renderer.LoadTexture("none.png"); }, FailsNaming("none.png"));
    EXPECT_THAT([&] { renderer.AlphaAt(renderer.LoadTexture(Put("bad.png", "?")), 0, 0); }, FailsNaming("bad.png"));
    SavePng(Image({2, 2}), folder / "page.png");
    std::filesystem::create_directory(folder / "half");
    // The whole picture is good and only its half is not. The window is at half size, so the shot
    // needs the half, and the error must name that file.
    Put("half/page.png", "?");
    list.AddQuad(renderer.LoadTexture(folder / "page.png"), wholeScreen, Rect{{0, 0}, {2, 2}}, {});
    EXPECT_THAT([&] { Shoot(); }, FailsNaming("half/page.png"));
    EXPECT_THAT([&] { PngSize(Put("short.png", "\x89PNG")); }, FailsNaming("short.png"));
    // A PNG's first 24 bytes: the signature, the length and name of the IHDR chunk, then a width
    // of 0 and a height of 1. The length is given because the text holds zero bytes, at which it
    // would otherwise end.
    const std::string_view noWidth("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x01", 24);
    EXPECT_THAT([&] { PngSize(Put("narrow.png", noWidth)); }, FailsNaming("narrow.png"));
    EXPECT_THAT([&] { Video(renderer, "none.ogv", false); }, FailsNaming("none.ogv"));
    // A sound clip is an Ogg file too, so Video must refuse it for what it holds and still name
    // it.
    EXPECT_THAT([&] { Video(renderer, Sample("half_second.ogg"), false); }, FailsNaming("half_second.ogg"));
}

}  // namespace
}  // namespace gw::device
