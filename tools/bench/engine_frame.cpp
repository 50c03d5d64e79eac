#include <fmt/format.h>

#include "bench/bench.hpp"
#include "bench/timed_game.hpp"
#include "platform/device/headless_device.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/render/camera.hpp"
#include "support/temp_folder.hpp"

namespace gw::bench {
namespace {

constexpr int frameCount = 600;

/// Circles round a place in the camera's view.
class Wanderer : public Component {
    void OnUpdate() override {
        angle += 2;
        GetObject()->position = center + Direction(angle) * 0.5f;
    }

    Vec2 center = Random::InUnitCircle() * Camera::View().max * 0.9f;
    float angle = Random::Range(0.0f, 360.0f);
};

double MedianFrameMs(Engine& engine) {
    std::vector<double> samples;
    for (int frame = 0; frame < frameCount; ++frame) {
        const double start = ThreadMilliseconds();
        engine.Step();
        engine.Draw();
        samples.push_back(ThreadMilliseconds() - start);
    }
    return Percentile(std::move(samples), 0.5);
}

void TimeSprites() {
    const TempFolder data;
    device::HeadlessDevice device({.assetsFolder = device::FindAssetsFolder(), .dataFolder = data.Path()});
    Engine engine(device, 1);
    RegisterComponent<Wanderer>();
    Object* root = InstantiateXml(R"(<node>
        <sprite repeat="2000" picture="ui/icon/gold" scale="0.6" component="Wanderer"/>
        <screen><text repeat="200" text="Gold $i"/></screen></node>)",
                                  nullptr);
    for (Text* text : root->GetAll<Text>()) text->GetObject()->position = Random::InUnitCircle() * screenSize * 0.45f;

    const double shown = MedianFrameMs(engine);
    Report("engine.frame", shown, "ms");
    Report("engine.draw_calls", engine.Draw().DrawCalls(), "calls");
    InstantiateXml(R"(<node><sprite repeat="5000" picture="ui/icon/gold" component="Wanderer" active="false"/></node>)",
                   nullptr);
    Report("engine.hidden_objects_cost", (MedianFrameMs(engine) / shown - 1) * 100, "%");
}

}  // namespace

void BenchEngineFrame() {
    Apart(TimeSprites);
}

}  // namespace gw::bench
