/*
 * Turns picture names into data read from atlas files. A name splits at its first slash into an
 * atlas, whose JSON is read on first use and then kept, and a key within that atlas. A Picture is
 * a bare pointer into this store: the maps leave their entries in place as others are added, so it
 * stays good until ForgetPictures clears them. Frame lists are kept the same way and hold such
 * pointers.
 */
#include "platform/engine/render/picture.hpp"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

using Atlas = std::map<std::string, PictureData, std::less<>>;

std::map<std::string, Atlas, std::less<>> atlases;
std::map<std::string, Frames, std::less<>> animations;

Vec2 Pair(const nlohmann::json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

/// The file counts texels from the top left; a picture counts art pixels from the bottom left.
PictureData ReadPicture(const nlohmann::json& entry) {
    const Vec2 corner = Pair(entry.at("rect"));
    const Vec2 extent = Pair(entry.at("rect"), 2);
    const Vec2 size = entry.contains("size") ? Pair(entry["size"]) : extent;
    const Vec2 offset = entry.contains("offset") ? Pair(entry["offset"]) : Vec2{0, 0};
    const float scale = entry.value("scale", 1.0f);
    // With a size 50 high and a scale of 2, texel (10, 20) becomes (20, 60).
    const auto toPixels = [&](Vec2 texel) { return Vec2{texel.x, size.y - texel.y} * scale; };
    // Flipping y swaps top and bottom, so the low corner takes the high y; otherwise min would lie
    // above max.
    const auto toRect = [&](Vec2 low, Vec2 high) { return Rect{toPixels({low.x, high.y}), toPixels({high.x, low.y})}; };

    PictureData picture{.uv = {corner, corner + extent}, .size = size * scale};
    picture.opaque = toRect(offset, offset + extent);
    picture.pivot = toPixels(entry.contains("pivot") ? Pair(entry["pivot"]) : size / 2.0f);
    // The border holds insets from the left, top, right and bottom, so its last two numbers are
    // taken off the size.
    if (entry.contains("border")) picture.middle = toRect(Pair(entry["border"]), size - Pair(entry["border"], 2));
    if (entry.contains("points")) {
        for (const auto& point : entry["points"].items()) picture.points[point.key()] = toPixels(Pair(point.value()));
    }
    return picture;
}

Atlas ReadAtlas(std::string_view name) {
    device::Device& device = Engine::GetDevice();
    const std::string file = fmt::format("atlases/{}.json", name);
    const std::optional<std::string> text = device::ReadFile(device.AssetsFolder() / file);
    Atlas atlas;
    // The empty atlas is kept like any other, so a missing file is looked for once and its
    // pictures simply are not found.
    if (!text) return atlas;
    try {
        const auto json = nlohmann::json::parse(*text);
        std::vector<device::TextureId> pages;
        for (const auto& page : json.at("pages")) {
            pages.push_back(device.GetRenderer().LoadTexture("atlases/" + page.get<std::string>()));
        }
        for (const auto& entry : json.at("pictures").items()) {
            PictureData& picture = atlas[entry.key()] = ReadPicture(entry.value());
            picture.name = fmt::format("{}/{}", name, entry.key());
            // An entry without a page is on page 0. An index past the list throws, and leaves here
            // as a LayoutError that names the file.
            picture.texture = pages.at(entry.value().value("page", 0u));
        }
    } catch (const std::exception& error) {
        throw LayoutError(fmt::format("{}: {}", file, error.what()));
    }
    return atlas;
}

const Atlas& AtlasNamed(std::string_view name) {
    auto atlas = atlases.find(name);
    if (atlas == atlases.end()) atlas = atlases.emplace(name, ReadAtlas(name)).first;
    return atlas->second;
}

const PictureData* LookUp(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const Atlas& atlas = AtlasNamed(name.substr(0, slash));
    const auto picture = atlas.find(name.substr(slash + 1));
    return picture == atlas.end() ? nullptr : &picture->second;
}

}  // namespace

Picture::Picture(std::string_view name) : data(LookUp(name)) {
    if (!data) throw LayoutError(fmt::format("there is no picture \"{}\"", name));
}

bool Picture::Exists(std::string_view name) {
    return LookUp(name) != nullptr;
}

Vec2 Picture::Point(std::string_view name) const {
    const auto point = data->points.find(name);
    if (point == data->points.end()) throw LayoutError(fmt::format("\"{}\" has no point \"{}\"", data->name, name));
    return (point->second - data->pivot) / pixelsPerUnit;
}

float Picture::AlphaAt(Vec2 pixel) const {
    // Outside the opaque part lies the margin, for which the atlas holds no texels.
    if (data->opaque.IsEmpty() || !data->opaque.Contains(pixel)) return 0;
    const Vec2 share = (pixel - data->opaque.min) / data->opaque.Size();
    // Texels run down while pixels run up: a point a quarter of the way up lies three quarters of
    // the way down `uv`.
    const Vec2 texel = data->uv.min + Vec2{share.x, 1 - share.y} * data->uv.Size();
    return Engine::GetDevice().GetRenderer().AlphaAt(data->texture, SaturateToInt(texel.x), SaturateToInt(texel.y));
}

const Frames& LoadFrames(std::string_view name) {
    if (const auto known = animations.find(name); known != animations.end()) return known->second;
    const auto frameName = [name](std::size_t index) { return fmt::format("{}/{}", name, index); };
    // Frame 0 must exist, or this throws. The rest are taken up to the first gap: with 0, 1 and 3
    // in the atlas, the list holds two.
    Frames frames{Picture(frameName(0))};
    while (Picture::Exists(frameName(frames.size()))) frames.emplace_back(frameName(frames.size()));
    return animations.emplace(name, std::move(frames)).first->second;
}

void PreparePictures(std::string_view prefix) {
    const std::size_t slash = prefix.find('/');
    std::set<device::TextureId> pages;
    if (slash != std::string_view::npos) {
        for (const auto& [key, picture] : AtlasNamed(prefix.substr(0, slash))) {
            // The set keeps each page once, however many pictures share it. With nothing after the
            // slash, every picture of the atlas matches.
            if (key.starts_with(prefix.substr(slash + 1))) pages.insert(picture.texture);
        }
    }
    if (pages.empty()) throw LayoutError(fmt::format("no picture's name starts with \"{}\"", prefix));
    for (const device::TextureId page : pages) Engine::GetDevice().GetRenderer().Prepare(page);
}

void ForgetPictures() {
    // Both are cleared together, since the frames point into the atlases.
    animations.clear();
    atlases.clear();
}

}  // namespace gw
