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
    running = shouldRun;
    if (running) {
        SceneTree::Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace gw
