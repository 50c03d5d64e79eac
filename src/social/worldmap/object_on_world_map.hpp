#pragma once

#include <string>

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Sprite;

/// A base or a camp. It lies dormant until the camera first stops near it. Layouts build on `world/site`.
class ObjectOnWorldMap : public Component {
public:
    /// Once in a visit; any further call does nothing.
    void SetupObject();
    bool IsLoaded() const { return isLoaded; }

protected:
    void OnCreate() override;
    void OnEnable() override { Animate(); }

    /// False if what it shows cannot be known yet, which leaves it dormant.
    virtual bool Load() = 0;
    virtual void OnTap() = 0;

    /// Shows the body under its labels, and loops `frames` on the sprite `animated`. `level` counts from 0.
    void Reveal(std::string_view name, int level, std::string_view frames);

    Handle<Sprite> animated;

private:
    void ActionOnCheckObj(Vec2 cameraPosition);
    void Animate();

    bool isLoaded = false;
    Frames loop;
};

/// The player's own base.
class UserBuildingWorldMapManager : public ObjectOnWorldMap {
private:
    bool Load() override;
    void OnTap() override;
};

/// The base of one of the recent players.
class OtherBuildingWorldMapManager : public ObjectOnWorldMap {
public:
    /// Its place in the list of recent players.
    std::size_t recentIndex = 0;

    /// Whether its player has been asked for earlier in this run.
    bool IsViewed() const;

private:
    bool Load() override;
    void OnTap() override;

    std::string playerId;
    std::string playerName;
    int avaId = 0;
};

/// A zombie camp, which leads into a battle.
class ZombieWorldMap : public ObjectOnWorldMap {
public:
    /// Its place in `ZombieWorldMapControl::listZombie`.
    int orderNumber = 0;

    int LevelRound() const;

private:
    bool Load() override;
    void OnTap() override;
};

}  // namespace gw
