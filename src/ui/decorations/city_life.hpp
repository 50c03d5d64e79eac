#pragma once

#include <string>

#include "ui/decorations/decoration.hpp"

namespace gw {

/// Puts the zombies and the drifting sand where the city plan has them.
class CityLife : public Component {
protected:
    void OnCreate() override;
};

/// A soldier who marches up and down behind the wall.
class SoliderEnvir : public Decoration {
protected:
    void OnStart() override { StartTask(RunSolider()); }

private:
    Task RunSolider();
};

/// A zombie outside the city, who hammers at the wall or shuffles about where he was put.
class ZombieEnvironment : public Decoration {
public:
    bool isBreakWall = false;

    void Face(bool isRight, bool isUp);

protected:
    void OnStart() override;

private:
    Task AnimBreak();
    Task PlayAnimWalk();
    std::string FramesOf(std::string_view action) const;

    int orderZombie = 0;
    bool facesUp = false;
};

/// A wisp of sand that rises somewhere along its row, drifts to the left and settles.
class SandController : public Decoration {
protected:
    void OnStart() override { StartTask(AnimFade()); }

private:
    Task AnimFade();
    void Rise();
};

}  // namespace gw
