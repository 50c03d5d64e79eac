/*
 * Starts a run by building the services, the link and the engine in that order, then registering
 * components and loading the first scene.
 */
#include "app/game.hpp"

#include "app/components.hpp"
#include "core/scenes/scene_name.hpp"
#include "platform/device/device.hpp"

namespace gw {
namespace {

online::ServicesOptions InFoldersOf(const device::Device& device, online::ServicesOptions options) {
    options.dataFolder = device.DataFolder();
    options.assetsFolder = device.AssetsFolder();
    return options;
}

}  // namespace

Game::Game(device::Device& device, online::ServicesOptions options, std::uint64_t seed)
    : services(InFoldersOf(device, std::move(options))), link(services), engine(device, seed) {
    // Must come before the scene, whose layouts can name only registered components.
    RegisterGameComponents();
    LoadSceneDirectly(SceneName::FirstScene);
}

}  // namespace gw
