#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/scene/object.hpp"
#include "platform/engine/time/task.hpp"

namespace gw {

class Attributes;

/// A piece of behaviour on an object. The object owns it, and the two are destroyed together.
class Component : public Tracked {
public:
    Object* GetObject() const { return object; }

    /// Shows or hides the whole object.
    void SetActive(bool active) { object->SetActive(active); }
    /// Whether the object and all its ancestors are active.
    bool IsActive() const { return object->IsActive(); }
    /// A disabled component is not updated, drawn or tapped. Its tasks go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

    /// Runs a task's first step at once. It ends for good when the object is hidden or destroyed; a hidden object
    /// starts none.
    TaskHandle StartTask(Task task);
    void StopAllTasks() {
        ++taskEpoch;
        tasks::NoteStopped();
    }

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [self = GetLifetime(), callback = std::move(callback)](auto&&... args) {
            if (self.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// See Object::Find.
    template <class T = Object>
    T* Find(std::string_view id) const {
        return object->Find<T>(id);
    }

protected:
    /// Reads this component's attributes from its layout element, before the children exist.
    virtual void Configure(const Attributes&) {}
    /// Once, as soon as the whole layout has been built, hidden or not. Children are created before their parent.
    virtual void OnCreate() {}
    /// Once, after every creation step, before the first frame in which the object is active.
    virtual void OnStart() {}
    /// Components that start together go from the lowest number up, and otherwise in the order of creation.
    virtual int StartOrder() const { return 0; }
    /// Each time it becomes active and enabled, and each time that ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Every frame while active and enabled, unless it rests.
    virtual void OnUpdate();
    /// Passes over this component in the updates, keeping its place among them, until it wakes them or is enabled
    /// again: for one whose update would do nothing until something wakes it.
    void RestUpdates();
    void WakeUpdates();
    /// Just before it goes. Subscriptions, tasks and tweens end by themselves.
    virtual void OnDestroy() {}
    /// Going to the background is OnFocus(false), OnPause(true); coming back is OnPause(false), OnFocus(true).
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    /// Runs before any creation step of the layout. False destroys the object uncreated.
    virtual bool ClaimInstance() { return true; }

private:
    friend class LayoutBuilder;
    friend class Object;
    friend class Routine;
    friend class SceneTree;

    /// Calls OnEnable or OnDisable if the state has changed since the last call.
    void Refresh();

    Object* object = nullptr;
    unsigned taskEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool hasUpdate = true;
    bool listedForUpdate = false;
    /// Its place in the list of updates, while it is listed.
    std::uint32_t updateSlot = 0;
};

/// A component of which there is one. `Instance` is set before any creation step of its layout runs, and reads as
/// null once it is destroyed. A second one destroys its own object.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Handle<T> Instance;

protected:
    bool ClaimInstance() override {
        if (Instance) return false;
        Instance = static_cast<T*>(this);
        return Base::ClaimInstance();
    }
};

}  // namespace gw
