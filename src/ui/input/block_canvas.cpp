/*
 * Looks up the panel that blocks input and ties its release to `OnMiddleLoadScene`.
 */
#include "ui/input/block_canvas.hpp"

#include "core/scenes/load_scene_manager.hpp"

namespace gw {

void BlockCanvas::OnCreate() {
    blockPanel = Find("blockPanel");
    LoadSceneManager::OnMiddleLoadScene.Subscribe(this, UnblockAllInput);
}

}  // namespace gw
