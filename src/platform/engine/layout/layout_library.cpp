/*
 * Reads layout files into Element trees and keeps them, along with the styles and colours declared
 * in the styles folder. The first Get creates the library and reads the styles; layouts are parsed
 * when first loaded and then found by name. The documents own all elements, and the maps of roots
 * and styles merely point into them. Forget drops everything, so references from Load or Parse
 * must not be kept across it.
 */
#include "platform/engine/layout/layout_library.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

// Depth starts at 0, so a chain of 17 styles passes and the next one throws. This is what stops
// styles that refer to each other in a circle.
constexpr int maxStyleDepth = 16;

std::optional<LayoutLibrary> library;

std::filesystem::path LayoutsFolder() {
    return Engine::GetDevice().AssetsFolder() / "layouts";
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n'));
}

Element Convert(pugi::xml_node node, std::string_view text, std::string_view file) {
    Element element{.tag = node.name(), .file = file, .line = LineAt(text, node.offset_debug())};
    // pugixml's default options leave out comments and blank text, so what fails here is real text
    // between the elements.
    if (node.type() != pugi::node_element) throw LocatedLayoutError(element, "stray text");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.Set({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child, text, file));
    return element;
}

}  // namespace

LocatedLayoutError::LocatedLayoutError(const Element& element, std::string_view problem)
    : LayoutError(fmt::format("{}:{}: {}", element.file, element.line, problem)) {}

LayoutLibrary& LayoutLibrary::Get() {
    if (!library) library.emplace().ReadStyles();
    return *library;
}

void LayoutLibrary::Forget() {
    library.reset();
}

const Element& LayoutLibrary::Load(std::string_view layout) {
    // The pointer stays good because `documents` is a list, whose items do not move when more are
    // added.
    if (const auto known = roots.find(layout); known != roots.end()) return *known->second;
    const std::string file = fmt::format("{}.xml", layout);
    const std::optional<std::string> text = device::ReadFile(LayoutsFolder() / file);
    if (!text) throw LayoutError(fmt::format("there is no layout \"{}\"", file));
    return *roots.emplace(layout, &Parse(*text, file)).first->second;
}

const Element& LayoutLibrary::Parse(std::string_view xml, std::string fileName) {
    pugi::xml_document parsed;
    if (const auto result = parsed.load_buffer(xml.data(), xml.size()); !result) {
        throw LocatedLayoutError({.file = fileName, .line = LineAt(xml, result.offset)}, result.description());
    }
    // The document is stored before the conversion because each Element keeps a view of its file
    // name, which must already be in its final place.
    Document& document = documents.emplace_back(Document{std::move(fileName)});
    return document.root = Convert(parsed.document_element(), xml, document.fileName);
}

void LayoutLibrary::ReadStyles() {
    std::error_code absent;
    // With the error code, a missing folder gives an empty range instead of an exception, and the
    // library simply has no styles.
    for (const auto& file : std::filesystem::directory_iterator(LayoutsFolder() / "styles", absent)) {
        if (file.path().extension() != ".xml") continue;
        for (const Element& declaration : Load("styles/" + file.path().stem().string()).children) Declare(declaration);
    }
}

void LayoutLibrary::Declare(const Element& declaration) {
    std::string name;
    std::string value;
    declaration.attributes.Read("name", name);
    declaration.attributes.Read("value", value);
    const std::optional<Color> color = Color::Parse(value);
    // Anything but a style needs a value that parses as a colour. emplace does not overwrite, so a
    // second declaration of a name gives false and ends in the error below.
    const bool added = declaration.tag == "style" ? styles.emplace(name, &declaration).second
                                                  : color && colors.emplace(name, *color).second;
    if (!added) throw LocatedLayoutError(declaration, fmt::format("\"{}\" is declared twice, or wrongly", name));
}

void LayoutLibrary::ApplyStyle(std::string_view name, Attributes& attributes, int depth) const {
    const auto style = styles.find(name);
    if (style == styles.end()) throw LayoutError(fmt::format("there is no style \"{}\"", name));
    if (depth > maxStyleDepth) throw LayoutError(fmt::format("the style \"{}\" builds on itself", name));
    std::string bases;
    style->second->attributes.Read("style", bases);
    // Bases go first so that the style's own entries replace theirs: a base's size="10" gives way
    // to size="20" here. Among several bases the last one wins.
    for (const std::string_view base : SplitWords(bases)) ApplyStyle(base, attributes, depth + 1);
    for (const Attributes::Entry& entry : style->second->attributes.Entries()) {
        // The final `true` marks the entry as used, which lets a style hold attributes that a
        // given element does not read.
        if (entry.name != "name" && entry.name != "style") attributes.Set({entry.name, entry.value, true});
    }
}

Color LayoutLibrary::FindColor(std::string_view name) const {
    const auto color = colors.find(name);
    if (color == colors.end()) throw LayoutError(fmt::format("there is no colour \"{}\"", name));
    return color->second;
}

}  // namespace gw
