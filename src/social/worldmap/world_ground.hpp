#pragma once

#include <optional>

#include "platform/engine/scene/component.hpp"
#include "social/worldmap/world_plan.hpp"

namespace gw {

/// The world map's ground. Whatever stands on it belongs to a tile, and only the tiles near the view are active, so a
/// frame costs the same however large the map is.
class WorldGround : public Component {
public:
    /// Lays the tiles and the scenery, and keeps the camera over them.
    void Lay(const WorldPlan& plan);
    /// Builds a layout on the map, sorted among the others by its place.
    Object* Place(std::string_view layout, Vec2 position);

protected:
    void OnUpdate() override;

private:
    struct TileRange {
        glm::ivec2 min;
        glm::ivec2 max;

        bool operator==(const TileRange&) const = default;
    };

    glm::ivec2 TileAt(Vec2 position) const;
    Object* Tile(glm::ivec2 tile) const { return GetObject()->Child(tile.y * tilesPerSide + tile.x); }

    int tilesPerSide = 0;
    Vec2 corner{0, 0};
    std::optional<TileRange> shown;
};

}  // namespace gw
