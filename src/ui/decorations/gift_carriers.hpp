#pragma once

#include "ui/decorations/decoration.hpp"

namespace gw {

/// A train that pulls into its station, and waits there until its gift is taken.
class TrainEnvir : public Decoration {
protected:
    /// Reads `track`, its number in the city plan, and `time-wait`, the seconds before each run.
    void Configure(const Attributes& attributes) override;
    void OnStart() override { StartTask(Run()); }

private:
    Task Run();
    Task Drive(Vec2 to, Ease ease);

    int trackNumber = 0;
    float timeWait = 0;
};

/// A helicopter that brings a gift every minute or so, unless the last one is still lying there.
class HelicopterEnvir : public Decoration {
protected:
    void OnStart() override { StartTask(RunHelicopterEnvir()); }

private:
    Task RunHelicopterEnvir();
};

}  // namespace gw
