/*
 * Cuts the ground into square tiles and switches them on and off as the camera moves. Laying adds
 * the tiles as children, row by row, and a tile is later found by its child index alone, so the
 * ground must be laid before anything is placed. Scenery and layouts become children of the tile
 * they stand on, and so go on and off with it.
 */
#include "social/worldmap/world_ground.hpp"

#include <fmt/format.h>

#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "ui/city_map/city_map.hpp"

namespace gw {
namespace {

constexpr int terrainCount = 4;
constexpr int terrainOrder = -10'000;
/// Neighbours lap a little, so that no seam opens between them at any zoom.
constexpr float terrainScale = 1.004f;
/// How far a picture reaches from where it stands, and the camera moves in a frame.
constexpr float viewMargin = 7;

}  // namespace

void WorldGround::Lay(const WorldPlan& plan) {
    tilesPerSide = plan.tilesPerSide;
    corner = plan.Bounds().min;
    for (int i = 0; i < tilesPerSide * tilesPerSide; ++i) {
        Object* tile = GetObject()->AddChild();
        tile->SetActive(false);
        const Vec2 centre = corner + (Vec2(i % tilesPerSide, i / tilesPerSide) + 0.5f) * WorldPlan::tileSize;
        const std::string picture = fmt::format("world/terrain/{}", Scatter(i, terrainCount));
        Object* terrain = CityMap::AddSprite(tile, picture, centre)->GetObject();
        // Replaces the order that AddSprite worked out, so that the terrain stays under what
        // stands on it.
        terrain->SetOrder(terrainOrder);
        terrain->SetScale(Vec2(terrainScale));
    }
    for (const auto& [picture, position] : plan.features) CityMap::AddSprite(Tile(TileAt(position)), picture, position);
    Camera::Instance->Find<TouchCamera>("")->bounds = plan.Bounds();
}

Object* WorldGround::Place(std::string_view layout, Vec2 position) {
    return CityMap::AddLayout(Tile(TileAt(position)), layout, position);
}

glm::ivec2 WorldGround::TileAt(Vec2 position) const {
    // With 8 tiles a side the corner is at -48, so the origin gives 48 / 12 = 4, tile (4, 4). A
    // place past the edge gets the border tile, which keeps the child index valid.
    return glm::clamp(glm::ivec2((position - corner) / WorldPlan::tileSize), 0, tilesPerSide - 1);
}

void WorldGround::OnUpdate() {
    const Rect view = Camera::View();
    const TileRange near{TileAt(view.min - viewMargin), TileAt(view.max + viewMargin)};
    // `shown` is empty at first and then equals no range, so the first frame sets the tiles.
    if (near == shown) return;
    shown = near;
    for (int y = 0; y < tilesPerSide; ++y) {
        for (int x = 0; x < tilesPerSide; ++x) {
            Tile({x, y})->SetActive(x >= near.min.x && x <= near.max.x && y >= near.min.y && y <= near.max.y);
        }
    }
}

}  // namespace gw
