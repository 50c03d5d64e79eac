#include <functional>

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
/// Frames in a row of one case, when two are compared by turns.
constexpr int roundFrames = 30;

/// Circles round a place in the camera's view.
class Wanderer : public Component {
    void OnUpdate() override {
        angle += 2;
        GetObject()->SetPosition(center + Direction(angle) * 0.5f);
    }

    Vec2 center = Random::InUnitCircle() * Camera::View().max * 0.9f;
    float angle = Random::Range(0.0f, 360.0f);
};

/// The processor time of each of so many frames.
std::vector<double> FrameMs(Engine& engine, int frames) {
    std::vector<double> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadMilliseconds();
        engine.Step();
        engine.Draw();
        samples.push_back(ThreadMilliseconds() - start);
    }
    return samples;
}

/// How much longer a median frame takes with the objects that `make` builds than without them, in percent. The two
/// take turns, so that a change in the machine's load weighs on both alike.
double ExtraCostPercent(Engine& engine, const std::function<Object*()>& make) {
    std::vector<double> with, without;
    for (int frame = 0; frame < frameCount; frame += roundFrames) {
        Object* extra = make();
        FrameMs(engine, 1);
        std::ranges::copy(FrameMs(engine, roundFrames), std::back_inserter(with));
        extra->Destroy();
        FrameMs(engine, 1);
        std::ranges::copy(FrameMs(engine, roundFrames), std::back_inserter(without));
    }
    return (Percentile(std::move(with), 0.5) / Percentile(std::move(without), 0.5) - 1) * 100;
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
    for (Text* text : root->GetAll<Text>()) text->GetObject()->SetPosition(Random::InUnitCircle() * screenSize * 0.45f);

    Report("engine.frame", Percentile(FrameMs(engine, frameCount), 0.5), "ms");
    Report("engine.draw_calls", engine.Draw().DrawCalls(), "calls");
    const auto makeHidden = [] {
        return InstantiateXml(
            R"(<node><sprite repeat="5000" picture="ui/icon/gold" component="Wanderer" active="false"/></node>)",
            nullptr);
    };
    Report("engine.hidden_objects_cost", ExtraCostPercent(engine, makeHidden), "%");
}

}  // namespace

void BenchEngineFrame() {
    Apart(TimeSprites);
}

}  // namespace gw::bench
