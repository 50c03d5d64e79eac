#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene/component.hpp"
#include "platform/engine/type_name.hpp"

namespace gw {

/// Builds assets/layouts/`layout`.xml as the last child of `parent` (null: of the current scene), and runs its
/// creation steps at once. Throws LayoutError.
Object* Instantiate(std::string_view layout, Object* parent);

/// The same, giving the component T of the layout's root.
template <class T>
T* Instantiate(std::string_view layout, Object* parent) {
    return Instantiate(layout, parent)->Find<T>("");
}

/// Builds a layout from its text.
Object* InstantiateXml(std::string_view xml, Object* parent);

using ComponentFactory = std::unique_ptr<Component> (*)();

void RegisterComponent(std::string name, ComponentFactory factory);

/// Adds a component to every element that has an attribute.
void RegisterComponentForAttribute(std::string attribute, ComponentFactory factory);

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Lets layouts use a component, as a tag (`<image/>`) or by name (`component="SupplyDialog"`).
template <class T>
void RegisterComponent(std::string name = TypeName(typeid(T))) {
    RegisterComponent(std::move(name), MakeComponent<T>);
}

}  // namespace gw
