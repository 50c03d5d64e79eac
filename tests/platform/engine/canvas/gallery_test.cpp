/*
 * Builds a gallery screen from XML, overfills and focuses its input field, and checks that drawing
 * yields plenty of vertices.
 */
#include <cstdlib>

#include "platform/engine/canvas/input_field.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

using Gallery = EngineTest;

/// Set GOLDWALL_GALLERY to a file name to see it.
TEST_F(Gallery, EveryTemplateLoadsAndDraws) {
    // The path is relative, so the tests must run from the folder that holds it.
    Object* screen = Build(device::ReadFile("tests/platform/engine/canvas/gallery.xml").value());
    screen->Find<InputField>("field")->SetText("A name far too long to fit in its field");
    screen->Find<InputField>("field")->Focus();
    RunFrames();
    EXPECT_GT(engine.Draw().Vertices().size(), 1000u);
    if (const char* file = std::getenv("GOLDWALL_GALLERY")) device.SaveScreenshot(engine.Draw(), file);
}

}  // namespace
}  // namespace gw
