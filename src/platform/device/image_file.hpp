#pragma once

#include <filesystem>

#include "platform/device/texture_source.hpp"

namespace gw::device {

/// Throws if the file is missing or damaged.
Image LoadImage(const std::filesystem::path& file);
/// A PNG file's size, read from its header alone. Throws if the file is missing or is no PNG.
glm::ivec2 PngSize(const std::filesystem::path& file);
/// Throws if the file cannot be written.
void SavePng(Image image, const std::filesystem::path& file);

}  // namespace gw::device
