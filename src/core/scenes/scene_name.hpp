#pragma once

#include <string_view>

#include "platform/engine/event.hpp"

namespace gw {

enum class SceneName { FirstScene, LoadScene, LoginScene, MainMenu, BattleField, WorldMap, OtherUserMap, ZombieHunt };

std::string_view NameOf(SceneName scene);
SceneName ActiveScene();
/// With no loading panel and no events. All but the first two scenes go through LoadSceneManager.
void LoadSceneDirectly(SceneName scene, Action onDone = {});

}  // namespace gw
