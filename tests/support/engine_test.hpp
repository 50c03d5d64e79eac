/*
 * Steps the engine against a headless device, so a test decides when frames run and when input
 * arrives. Tap and Drag go through Send, which gives each event a frame of its own.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/headless_device.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "support/temp_folder.hpp"

namespace gw {

/// The engine on a headless device, with the shipped assets and an empty scene.
class EngineTest : public testing::Test {
protected:
    using InputType = device::InputEvent::Type;

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Step();
            device.WaitForNextFrame();
        }
    }

    Object* Build(std::string_view xml) { return InstantiateXml(xml, nullptr); }

    /// Sends one event and runs a frame.
    void Send(InputType type, Vec2 position = {0, 0}) {
        device.Inject({.type = type, .position = position});
        RunFrames();
    }
    void Tap(Vec2 position) {
        Send(InputType::PointerDown, position);
        Send(InputType::PointerUp, position);
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Send(InputType::PointerDown, from);
        // The factor 1.0f avoids integer division. Dragging from x = 0 to 100 in 10 frames moves
        // to 10, 20 and so on, ending exactly on `to`.
        for (int i = 1; i <= frames; ++i) Send(InputType::PointerMove, from + (to - from) * (1.0f * i / frames));
        Send(InputType::PointerUp, to);
    }

    // Order matters: the device needs the folder's path and the engine needs the device, and
    // destruction runs in reverse.
    TempFolder dataFolder;
    device::HeadlessDevice device{{.assetsFolder = "assets", .dataFolder = dataFolder.Path()}};
    Engine engine{device, 1};
};

}  // namespace gw
