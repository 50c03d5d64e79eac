/*
 * Translates scenes into the names and layout paths that the scene tree loads, and the current
 * scene's name back into a scene. One table serves both directions, with an entry's position
 * standing for the enum value.
 */
#include "core/scenes/scene_name.hpp"

#include <algorithm>
#include <array>

#include "core/data/record.hpp"
#include "platform/engine/scene/scene_tree.hpp"

namespace gw {
namespace {

struct SceneFile {
    std::string_view name;
    std::string_view layout;
};

// Must keep the order of `SceneName`: entries are picked by index, and a found index is cast back
// to the enum.
constexpr std::array<SceneFile, 8> sceneFiles{{
    {"FirstScene", "scenes/first_scene"},
    {"LoadScene", "scenes/load_scene"},
    {"LoginScene", "scenes/login_scene"},
    {"MainMenu", "scenes/main_menu"},
    {"BattleField", "scenes/battle_field"},
    {"WorldMap", "scenes/world_map"},
    {"OtherUserMap", "scenes/other_user_map"},
    {"ZombieHunt", "scenes/zombie_hunt"},
}};

}  // namespace

std::string_view NameOf(SceneName scene) {
    return sceneFiles[IndexOf(scene)].name;
}

SceneName ActiveScene() {
    const auto file = std::ranges::find(sceneFiles, SceneTree::CurrentName(), &SceneFile::name);
    // A name that is not in the table counts as `FirstScene`.
    return file == sceneFiles.end() ? SceneName::FirstScene : static_cast<SceneName>(file - sceneFiles.begin());
}

void LoadSceneDirectly(SceneName scene, Action onDone) {
    const SceneFile& file = sceneFiles[IndexOf(scene)];
    SceneTree::Load(std::string(file.name), std::string(file.layout), std::move(onDone));
}

}  // namespace gw
