/*
 * Draws nine-slice images through a headless device and checks two things: how many quads each one
 * takes, and that joining pieces does not change the picture. The fixture gives the device an
 * asset folder made of links plus one extra atlas, and turns each draw list into a picture by
 * saving a screenshot and loading it again. A case counts and shoots its image at the given size,
 * grows it slightly, then counts and shoots again.
 */
#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "platform/device/image_file.hpp"
#include "platform/engine/canvas/image.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

/// The shipped assets and one more atlas on the interface's page, whose nine-slice has lost its margins: the pieces of
/// a trimmed picture reach past the texels that it keeps.
fs::path AssetsWithATrimmedSlice(const TempFolder& folder) {
    // The path is made absolute because a relative link target would be looked up from the folder
    // that holds the link.
    const fs::path shipped = fs::absolute("assets");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "atlases")
            fs::create_symlink(entry.path(), folder.Path() / entry.path().filename());
    }
    // A real folder rather than a link, so that the extra atlas is written beside the links and
    // not into the shipped assets.
    fs::create_directory(folder.Path() / "atlases");
    for (const auto& entry : fs::directory_iterator(shipped / "atlases")) {
        fs::create_symlink(entry.path(), folder.Path() / "atlases" / entry.path().filename());
    }
    // Of a 64 by 64 picture 56 by 59 texels are kept from offset 4, 3, so 4 columns and 2 rows are
    // missing on the far sides. The stream is a temporary: it is closed at the semicolon, before
    // the folder is used.
    std::ofstream(folder.Path() / "atlases/trimmed.json") << R"({"pages": ["ui-0.png"], "pictures": {"rounded":
        {"rect": [1214, 1756, 56, 59], "offset": [4, 3], "size": [64, 64], "border": [30, 30, 30, 30]}}})";
    return folder.Path();
}

class NineSlice : public testing::Test {
protected:
    NineSlice() { device.OpenOffscreenWindow(); }

    device::Image Shoot() {
        device.SaveScreenshot(engine.Draw(), shots.Path() / "shot.png");
        return device::LoadImage(shots.Path() / "shot.png");
    }

    std::size_t Quads() { return engine.Draw().Vertices().size() / 4; }

    TempFolder assets;
    TempFolder dataFolder;
    TempFolder shots;
    // Members are built in the order they stand, so the temporary folders must come before the
    // device, and the device before the engine.
    device::HeadlessDevice device{{.assetsFolder = AssetsWithATrimmedSlice(assets), .dataFolder = dataFolder.Path()}};
    Engine engine{device, 1};
};

int MostApart(const device::Image& one, const device::Image& other) {
    int most = 0;
    // The loop ends with the first picture, so the second must hold at least as many bytes.
    for (std::size_t i = 0; i < one.bytes.size(); ++i) most = std::max(most, std::abs(one.bytes[i] - other.bytes[i]));
    return most;
}

// Each is drawn as it is, then a hair larger, which stretches every middle and so draws all nine pieces apart: the
// pieces that were drawn as one must show the same picture.
TEST_F(NineSlice, PiecesThatShareOneMapAreDrawnAsOneAndShowTheSamePicture) {
    // A picture stretched along one axis takes 3 quads, as the pieces across the other axis join.
    // A bar with two columns takes 2 joined and 6 apart.
    const struct {
        const char* what;
        const char* xml;
        std::size_t whole;
        std::size_t apart;
    } cases[] = {
        {"at its own size", R"(<image id="slice" picture="ui/button_green" size="120 120"/>)", 1, 9},
        {"stretched only sideways", R"(<image id="slice" picture="ui/fill_green" size="400 44"/>)", 3, 9},
        {"stretched only upwards", R"(<image id="slice" picture="ui/bar" size="80 300"/>)", 3, 9},
        {"a bar half filled", R"(<image id="slice" picture="ui/fill_green" size="400 44" fill="left"
                                     fill-amount="0.5"/>)",
         3, 9},
        {"a bar filled less than its ends", R"(<image id="slice" picture="ui/fill_green" size="400 44" fill="right"
                                                   fill-amount="0.05"/>)",
         2, 6},
        {"corners shrunk in a small whole", R"(<image id="slice" picture="ui/rounded" size="32 32"/>)", 4, 4},
        {"mirrored", R"(<node scale="-1.5 1"><image id="slice" picture="ui/window" size="160 160"/></node>)", 1, 9},
        {"rotated", R"(<node rotation="90"><image id="slice" picture="ui/tag" size="300 64"/></node>)", 3, 9},
        {"clipped", R"(<node size="60 160" clip="true"><image id="slice" picture="ui/pill" size="84 200"/></node>)", 3,
         9},
        {"trimmed", R"(<image id="slice" picture="trimmed/rounded" size="64 64"/>)", 1, 9},
        {"trimmed and stretched", R"(<image id="slice" picture="trimmed/rounded" size="300 64"/>)", 3, 9},
    };
    for (const auto& [what, xml, whole, apart] : cases) {
        Object* screen = InstantiateXml(fmt::format(R"(<screen><node pos="0.3 0.3">{}</node></screen>)", xml), nullptr);
        engine.Step();
        const std::size_t quads = Quads();
        // Held in memory, since the next shot overwrites the same file.
        const device::Image shown = Shoot();

        Object* slice = screen->Find("slice");
        // Adds to width and height alike, so that neither axis keeps its middle unstretched.
        slice->SetSizeDelta(slice->SizeDelta() + 1 / 64.0f);
        engine.Step();
        EXPECT_EQ(quads, whole) << what;
        EXPECT_EQ(Quads(), apart) << what;
        EXPECT_LE(MostApart(shown, Shoot()), 2) << what;
        screen->Destroy();
        engine.Step();
    }
}

}  // namespace
}  // namespace gw
