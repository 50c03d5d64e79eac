/*
 * Turns changes to a component's own switch or its object's activity into paired OnEnable and
 * OnDisable calls, and keeps its place in the updates in step.
 */
#include "platform/engine/scene/component.hpp"

#include "platform/engine/scene/scene_tree.hpp"

namespace gw {

void Component::SetEnabled(bool value) {
    object->Change(enabled, value);
    Refresh();
}

TaskHandle Component::StartTask(Task task) {
    return IsActive() ? tasks::Start(*this, std::move(task)) : TaskHandle{};
}

void Component::Refresh() {
    const bool shouldRun = created && enabled && IsActive();
    if (running == shouldRun) return;
    // Stored before the callback, so that one which switches the component again re-enters here
    // and compares with the new state.
    running = shouldRun;
    if (running) {
        SceneTree::Schedule(*this);
        OnEnable();
    } else {
        SceneTree::NoteLeavingUpdates();
        OnDisable();
    }
}

void Component::OnUpdate() {
    hasUpdate = false;
    SceneTree::NoteLeavingUpdates();
}

void Component::RestUpdates() {
    SceneTree::SetResting(*this, true);
}

void Component::WakeUpdates() {
    SceneTree::SetResting(*this, false);
}

}  // namespace gw
