#pragma once

#include <string>

#include "platform/engine/event.hpp"
#include "platform/engine/scene/object.hpp"

namespace gw {

/// The one tree of objects: the current scene, and beside it what survives every load.
class SceneTree {
public:
    /// The parent of both.
    static Object* Root();
    /// The parent of the current scene's objects.
    static Object* Scene();
    /// The parent of the objects that survive a load.
    static Object* Survivors();
    /// The name that the current scene was loaded by.
    static const std::string& CurrentName();

    /// Replaces the scene by a layout at the start of the next frame: the old scene is destroyed, then the new one is
    /// created, then started, then `onDone` runs. A later request replaces one that is still waiting.
    static void Load(std::string name, std::string layout, Action onDone = {});

private:
    friend class Component;
    friend class Engine;
    friend class LayoutBuilder;
    friend class Object;

    static void Open();
    static void Close();
    static bool IsLoadPending();
    /// False when no load was waiting.
    static bool RunPendingLoad();
    /// Claims instances and runs the creation steps of newly built components, in the order given.
    static void Create(const std::vector<Component*>& components);
    /// Lists a component that has begun to run for its start and its updates.
    static void Schedule(Component& component);
    static void RunStarts();
    static void RunUpdates();
    /// That a listed component may have to leave the updates: it was disabled, destroyed or has none.
    static void NoteLeavingUpdates();
    /// Passes over a listed component in the updates, or no longer.
    static void SetResting(Component& component, bool resting);
    static void Doom(Object& object);
    /// Whether it is the root, the current scene or the survivors.
    static bool IsBranch(const Object& object);
    /// Whether there was anything to destroy.
    static bool RunDestroys();
    static void DestroyNow(Object& object);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
};

}  // namespace gw
