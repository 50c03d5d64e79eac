#pragma once

#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// A construction site, on which a building, a factory or a stretch of wall is hammered up.
class AnimBuildTwControl : public Component {
public:
    /// The blows that a building or a factory takes.
    static constexpr int hammerRuns = 5;

    /// Shows its marker, and lets a tap on either call `action`.
    void SetupForBuilding(Action action);
    /// Hammers, vanishes in a cloud of dust, and goes back to the pool just before `onDone`.
    void AnimBuild(int runs, Action onDisappear, Action onDone = {});

protected:
    void OnCreate() override;

private:
    friend class BuildConstructionControl;

    void Setup(int order);
    Task Build(int runs, Action onDisappear, Action onDone);

    Handle<Object> site;
    Handle<Object> hammer;
    Handle<Object> noticeIconBtn;
    Action onTap;
};

/// A scene's pool of construction sites.
class BuildConstructionControl : public Singleton<BuildConstructionControl> {
public:
    /// Stands a site on `parent`. It takes no taps yet.
    static AnimBuildTwControl* SetAnimBuild(Object* parent, int order);
    static void Release(AnimBuildTwControl* site);

private:
    Pool<AnimBuildTwControl> sites{"buildings/site"};
};

}  // namespace gw
