#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/layout/attributes.hpp"

namespace gw {

/// One element of a layout file, as written.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string_view file;
    int line = 0;
};

/// The layout files and styles under assets/layouts, each read once.
class LayoutLibrary {
public:
    static LayoutLibrary& Get();
    static void Forget();

    /// The root of a file, by its path without ".xml". Throws LayoutError.
    const Element& Load(std::string_view layout);
    /// The root of a layout given as text. Throws LayoutError.
    const Element& Parse(std::string_view xml, std::string fileName);

    bool HasStyle(std::string_view name) const { return styles.contains(name); }
    /// Sets a style's attributes, after those of the styles that it builds on. Throws LayoutError.
    void ApplyStyle(std::string_view name, Attributes& attributes, int depth = 0) const;
    Color FindColor(std::string_view name) const;

private:
    struct Document {
        std::string fileName;
        Element root;
    };

    void ReadStyles();
    void Declare(const Element& declaration);

    std::list<Document> documents;
    std::map<std::string, const Element*, std::less<>> roots;
    std::map<std::string, const Element*, std::less<>> styles;
    std::map<std::string, Color, std::less<>> colors;
};

/// A LayoutError that already names its file and line.
class LocatedLayoutError : public LayoutError {
public:
    LocatedLayoutError(const Element& element, std::string_view problem);
};

}  // namespace gw
