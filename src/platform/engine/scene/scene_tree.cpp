/*
 * Holds the one object tree and defers the changes made to it: loads, starts and destructions wait
 * in the shared Tree until the matching Run function takes them. A component passes through
 * Create, is listed by Schedule once it runs, gets its start from RunStarts and from then on its
 * updates from RunUpdates. It leaves through Doom and RunDestroys. Open has to build the branches
 * before a load, and Close empties the whole state.
 */
#include "platform/engine/scene/scene_tree.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/layout/layout.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {
namespace {

struct PendingLoad {
    std::string name;
    std::string layout;
    Action onDone;
};

/// A component in the list of updates. One that rests is passed over without being read.
struct Updating {
    Handle<Component> component;
    bool resting = false;
};

struct Tree {
    std::unique_ptr<Object> root;
    Object* survivors = nullptr;
    Object* scene = nullptr;
    std::string sceneName;
    std::optional<PendingLoad> pendingLoad;
    std::vector<Handle<Component>> toStart;
    std::vector<Updating> toUpdate;
    /// Whether a listed component may have left since the list was last swept.
    bool updatesMayHaveLeft = false;
    std::vector<Handle<Object>> toDestroy;
};

Tree tree;

}  // namespace

Object* SceneTree::Root() {
    return tree.root.get();
}

Object* SceneTree::Scene() {
    return tree.scene;
}

Object* SceneTree::Survivors() {
    return tree.survivors;
}

const std::string& SceneTree::CurrentName() {
    return tree.sceneName;
}

void SceneTree::Load(std::string name, std::string layout, Action onDone) {
    tree.pendingLoad = PendingLoad{std::move(name), std::move(layout), std::move(onDone)};
}

void SceneTree::Open() {
    tree.root.reset(new Object);
    tree.survivors = tree.root->AddChild();
    tree.scene = tree.root->AddChild();
}

void SceneTree::Close() {
    // The scene's destruction steps finish before the survivors are touched, so they can still
    // reach the surviving objects.
    for (Object* branch : {tree.scene, tree.survivors}) {
        for (Object* object : branch->Children()) object->Destroy();
        RunDestroys();
    }
    tree = {};
}

bool SceneTree::IsLoadPending() {
    return tree.pendingLoad.has_value();
}

bool SceneTree::RunPendingLoad() {
    if (!tree.pendingLoad) return false;
    // The request is taken out before anything runs, so a Load called from a destruction step, a
    // start or `onDone` is kept for the next call.
    const PendingLoad load = *std::exchange(tree.pendingLoad, std::nullopt);
    tree.scene->Doom();
    // The new branch is in place before the old one is destroyed, so what a destruction step adds
    // under Scene() lands in the new scene.
    tree.scene = tree.root->AddChild();
    RunDestroys();
    tree.sceneName = load.name;
    Instantiate(load.layout, tree.scene);
    RunStarts();
    Call(load.onDone);
    return true;
}

void SceneTree::Create(const std::vector<Component*>& components) {
    std::vector<Object*> duplicates;
    for (Component* component : components) {
        if (!component->ClaimInstance()) duplicates.push_back(component->object);
    }
    for (Object* duplicate : duplicates) duplicate->Destroy();
    for (Component* component : components) {
        // Skips everything within a duplicate, its descendants included. `created` is not set for
        // them, and DestroyNow calls OnDestroy only where it is set.
        if (std::ranges::any_of(duplicates, [&](Object* one) { return component->object->IsWithin(one); })) continue;
        component->OnCreate();
        component->created = true;
        component->Refresh();
    }
}

void SceneTree::Schedule(Component& component) {
    if (!component.started) tree.toStart.emplace_back(&component);
    if (!component.hasUpdate) return;
    // One that stopped and runs again before the sweep still has its entry. It is reused and its
    // rest lifted, as a second entry would update it twice a frame.
    if (std::exchange(component.listedForUpdate, true)) return SetResting(component, false);
    component.updateSlot = static_cast<std::uint32_t>(tree.toUpdate.size());
    tree.toUpdate.push_back({&component});
}

void SceneTree::RunStarts() {
    // A start may schedule more components. They form the next batch and still start within this
    // call.
    while (!tree.toStart.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(tree.toStart, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Handle<Component>& component) { return component->StartOrder(); });
        for (Component* component : batch) {
            // `started` is set before the call, so a component listed twice starts once. One that
            // is not running is dropped here, and Schedule lists it again while it has not
            // started.
            if (component->running && !std::exchange(component->started, true)) component->OnStart();
        }
    }
}

void SceneTree::RunUpdates() {
    // By index: an update may list more components, and those wait for their start.
    for (std::size_t i = 0, count = tree.toUpdate.size(); i < count; ++i) {
        if (tree.toUpdate[i].resting) continue;
        Component* component = tree.toUpdate[i].component;
        if (component && component->running && component->started) component->OnUpdate();
    }
    if (!std::exchange(tree.updatesMayHaveLeft, false)) return;
    // Sweeping waits until the loop above is over, because removal shifts the entries. Clearing
    // `listedForUpdate` lets Schedule list the component anew.
    std::erase_if(tree.toUpdate, [](const Updating& listed) {
        Component* component = listed.component;
        if (!component) return true;
        component->listedForUpdate = component->running && component->hasUpdate;
        return !component->listedForUpdate;
    });
    for (std::size_t i = 0; i < tree.toUpdate.size(); ++i) {
        // SetResting finds entries by slot: when slot 1 of three leaves, the component from slot 2
        // must now say 1.
        tree.toUpdate[i].component->updateSlot = static_cast<std::uint32_t>(i);
    }
}

void SceneTree::NoteLeavingUpdates() {
    tree.updatesMayHaveLeft = true;
}

void SceneTree::SetResting(Component& component, bool resting) {
    if (component.listedForUpdate) tree.toUpdate[component.updateSlot].resting = resting;
}

void SceneTree::Doom(Object& object) {
    tree.toDestroy.emplace_back(&object);
}

bool SceneTree::IsBranch(const Object& object) {
    return &object == tree.root.get() || &object == tree.scene || &object == tree.survivors;
}

bool SceneTree::RunDestroys() {
    const bool any = !tree.toDestroy.empty();
    // Destruction steps may doom more objects, so this repeats until the list stays empty. A
    // handle is null here when its object was already freed with an earlier branch.
    while (!tree.toDestroy.empty()) {
        for (Object* object : std::exchange(tree.toDestroy, {})) {
            if (object) DestroyNow(*object);
        }
    }
    return any;
}

void SceneTree::DestroyNow(Object& object) {
    // Every destruction step runs while the whole branch still stands.
    for (Component* component : object.AllComponents()) {
        if (std::exchange(component->created, false)) component->OnDestroy();
    }
    // The detached branch is owned here and freed on return, after all its components have
    // expired.
    const std::unique_ptr<Object> branch = object.Detach();
    for (Component* component : branch->AllComponents()) component->Expire();
    NoteLeavingUpdates();
}

void SceneTree::NotifyFocus(bool hasFocus) {
    for (Component* component : tree.root->AllComponents()) {
        if (component->running) component->OnFocus(hasFocus);
    }
}

void SceneTree::NotifyPause(bool paused) {
    for (Component* component : tree.root->AllComponents()) {
        if (component->running) component->OnPause(paused);
    }
}

}  // namespace gw
