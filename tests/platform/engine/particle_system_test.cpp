/*
 * Builds particle systems from layout attributes, runs a known number of frames and compares the
 * count or the drawn place of the particles. Frames last 1/60 of a second, so rates, durations and
 * lives translate directly into frame counts.
 */
#include "platform/engine/world/particle_system.hpp"

#include "support/engine_test.hpp"

namespace gw {
namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem* Add(std::string_view attributes) {
        return Build(fmt::format(R"(<particles picture="ui/circle" {}/>)", attributes))->Get<ParticleSystem>();
    }
};

TEST_F(Particles, ABurstAndATimedRateEndByThemselves) {
    ParticleSystem* system = Add(R"(burst="5" rate="10" duration="1" life="3")");
    RunFrames(5);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    RunFrames();
    EXPECT_EQ(system->Particles().size(), 5u);
    // At frame 121 the one second of emission has added 10 * 1 particles to the burst of 5, and
    // the burst, with a life of 3, is still alive.
    RunFrames(120);
    EXPECT_EQ(system->Particles().size(), 15u);
    // Frame 246 is 4.1 seconds in, past the last emission at about 1 second plus a life of 3.
    RunFrames(125);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, OneAtRestThatIsPlayedFromAnUpdateEmitsWhenItsOwnUpdateComesInThatFrameOrTheNext) {
    /// Plays a system from its own update, once asked to.
    struct Player : Component {
        ParticleSystem* system = nullptr;
        void OnUpdate() override {
            // The exchange clears the pointer before playing, so that later updates do not play
            // the system again.
            if (system) std::exchange(system, nullptr)->Play();
        }
    };
    struct Case {
        bool playerFirst;
        std::size_t outInThatFrame;
    };
    for (const Case& row : {Case{true, 5}, Case{false, 0}}) {
        // Creation order decides update order here: a player made first plays the system before
        // its update of that frame, one made second only after it.
        Player* player = row.playerFirst ? SceneTree::Scene()->AddChild()->Add<Player>() : nullptr;
        ParticleSystem* system = Add(R"(burst="5" life="3")");
        if (!row.playerFirst) player = SceneTree::Scene()->AddChild()->Add<Player>();
        RunFrames(3);
        player->system = system;
        RunFrames();
        EXPECT_EQ(system->Particles().size(), row.outInThatFrame) << "played from before it: " << row.playerFirst;
        RunFrames();
        EXPECT_EQ(system->Particles().size(), 5u) << "played from before it: " << row.playerFirst;
    }
}

TEST_F(Particles, StoppingLetsThemLiveOutButHidingRemovesThem) {
    ParticleSystem* system = Add(R"(rate="60" life="9" autoplay="true")");
    RunFrames(10);
    system->Stop();
    RunFrames(10);
    EXPECT_EQ(system->Particles().size(), 10u);
    // Hiding drops the ten, and showing starts the automatic play afresh: at 60 a second, three
    // frames give three.
    system->SetActive(false);
    system->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(system->Particles().size(), 3u);
}

TEST_F(Particles, FlyOnTheirOwnClockAndAreDrawnWhereTheyAre) {
    ParticleSystem* system =
        Add(R"(burst="1" autoplay="true" life="9" angle="0" speed="2" gravity="0 -10" clock="game" pos="1 0")");
    // One frame emits and 60 let it fly: x = 1 + 2 * 1 = 3 and y = -10 * 1 / 2 = -5. The 30 frames
    // at scale 0 must add nothing.
    RunFrames(61);
    Time::scale = 0;
    RunFrames(30);
    ASSERT_EQ(system->Particles().size(), 1u);

    // At (3, -5) in the world, where a unit is 110.4 on the screen.
    const auto vertices = engine.Draw().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Corners 0 and 2 are opposite, so their mean is the centre: 621 + 3 * 110.4 = 952 and 1104 -
    // 5 * 110.4 = 552.
    const Vec2 center = (vertices[0].position + vertices[2].position) / 2.0f;
    EXPECT_NEAR(center.x, 952, 3);
    EXPECT_NEAR(center.y, 552, 12);
}

}  // namespace
}  // namespace gw
