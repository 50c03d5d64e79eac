/*
 * Turns parsed elements into a tree of objects with components. A tag that is "node", "screen" or
 * a registered component becomes an object; another tag stands for a layout whose root is built in
 * its place, with a Scope of its own for parameters and slot content. On the way down parameters
 * are filled in and the user's attributes laid over the template's, and styles go underneath once
 * the object itself is made. SceneTree::Create gets the components after the whole tree stands.
 * The factory tables are shared by all builds, so components have to be registered before a layout
 * uses them.
 */
#include "platform/engine/layout/layout.hpp"

#include <cctype>
#include <map>

#include <fmt/format.h>

#include "platform/engine/layout/layout_library.hpp"
#include "platform/engine/layout/object_attributes.hpp"
#include "platform/engine/scene/scene_tree.hpp"

namespace gw {
namespace {

// Each Build on the stack counts, for plain elements as well as templates: 64 levels pass and the
// 65th throws.
constexpr int maxNesting = 64;
constexpr std::string_view parameterPrefix = "param-";

using Factories = std::map<std::string, ComponentFactory, std::less<>>;
Factories factoriesByName;
// Walked in the order of the attribute names, which settles the order in which an element gets
// these components.
Factories factoriesByAttribute;

struct Scope;

/// Elements to build, with the parameters of the file that they were written in.
struct Content {
    // Neither pointer owns anything: the elements and the scope have to outlive the build of this
    // content.
    const std::vector<Element>* elements;
    const Scope* scope;
};

/// One use of a template.
struct Scope {
    /// Unset for a parameter that has neither a value nor a default.
    std::map<std::string, std::optional<std::string>, std::less<>> parameters;
    /// What the user of the template put inside it, until it has been built.
    std::vector<Content>* slot = nullptr;
};

/// A value with each "$name" replaced. Nothing if it uses a parameter that is unset.
std::optional<std::string> Substitute(std::string_view text, const Scope& scope) {
    // With i = 2, "icon-$i.png" becomes "icon-2.png": the name ends at the first character that is
    // neither letter nor digit. The inserted value is not searched again, so a "$" inside it stays
    // as it is.
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        std::size_t end = dollar + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view name = text.substr(dollar + 1, end - dollar - 1);
        const auto parameter = scope.parameters.find(name);
        if (parameter == scope.parameters.end()) throw LayoutError(fmt::format("there is no parameter \"{}\"", name));
        // One unset parameter drops the whole value, which lets Resolve leave the attribute out
        // and a default apply.
        if (!parameter->second) return std::nullopt;
        result.append(text.substr(0, dollar)).append(*parameter->second);
        text.remove_prefix(end);
    }
    return result.append(text);
}

/// An element's attributes with its parameters filled in, under those of the template's user.
Attributes Resolve(const Element& element, const Scope& scope, const Attributes& overrides) {
    Attributes attributes;
    for (const auto& entry : element.attributes.Entries()) {
        // Directives steer the build and are read from the element itself. Left in, they would
        // fail the check for unread attributes in BuildObject.
        const bool isDirective = entry.name == "if" || entry.name == "repeat" || entry.name == "params" ||
                                 entry.name.starts_with(parameterPrefix);
        if (isDirective) continue;
        if (auto value = Substitute(entry.value, scope)) attributes.Set({entry.name, std::move(*value)});
    }
    // An override replaces the template's value, except for the two lists, which are joined: "a"
    // in the template and "b" from the user give "a b". Reading the old list marks it as used, but
    // Set puts a fresh, unmarked entry in its place.
    for (const auto& entry : overrides.Entries()) {
        std::string list;
        if ((entry.name == "component" || entry.name == "style") && attributes.Read(entry.name, list)) list += ' ';
        attributes.Set({entry.name, list + entry.value});
    }
    return attributes;
}

// Later values win: first the style named like the tag, if there is one, then the listed styles
// from left to right, then the element's own attributes. `style` has to be read before the entries
// are copied, so that its copy is already marked as used.
Attributes WithStyles(std::string_view tag, const Attributes& own) {
    const LayoutLibrary& library = LayoutLibrary::Get();
    Attributes attributes;
    if (library.HasStyle(tag)) library.ApplyStyle(tag, attributes);
    std::string styles;
    own.Read("style", styles);
    for (const std::string_view style : SplitWords(styles)) library.ApplyStyle(style, attributes);
    for (const auto& entry : own.Entries()) attributes.Set(entry);
    return attributes;
}

// From params="a b=2 c=" come an unset `a`, a `b` of "2" and a `c` that is set but empty. A
// default with spaces in it needs a "param-" attribute, since `params` is split at them; such an
// attribute also replaces a default given in `params`.
Scope DeclareParameters(const Element& root) {
    Scope scope;
    std::string list;
    root.attributes.Read("params", list);
    for (const std::string_view word : SplitWords(list)) {
        const std::size_t equals = word.find('=');
        auto& value = scope.parameters[std::string(word.substr(0, equals))];
        if (equals != std::string_view::npos) value = word.substr(equals + 1);
    }
    for (const auto& entry : root.attributes.Entries()) {
        if (entry.name.starts_with(parameterPrefix)) {
            scope.parameters[entry.name.substr(parameterPrefix.size())] = entry.value;
        }
    }
    return scope;
}

/// How many times an element is built: its `repeat`, or none when its `if` fails.
int CountOf(const Element& element, const Scope& scope) {
    std::string text;
    // An unset parameter counts as empty, so if="$x" fails until `x` has a value. Only an empty
    // text and "false" fail; "0" passes.
    if (element.attributes.Read("if", text)) {
        const std::string condition = Substitute(text, scope).value_or("");
        if (condition.empty() || condition == "false") return 0;
    }
    int count = 1;
    if (element.attributes.Read("repeat", text)) {
        // Going through Attributes gives `repeat` the usual parsing of an int and its error
        // message. An unset parameter means no copies.
        Attributes filled;
        filled.Set({"repeat", Substitute(text, scope).value_or("0")});
        filled.Read("repeat", count);
    }
    return count;
}

/// Runs a step, adding an element's file and line to an error that has none.
template <class Step>
auto At(const Element& element, Step step) {
    // The located error is derived from LayoutError, so its handler has to come first. The
    // innermost element thus keeps the blame while the error passes through the outer ones.
    try {
        return step();
    } catch (const LocatedLayoutError&) {
        throw;
    } catch (const LayoutError& error) {
        throw LocatedLayoutError(element, error.what());
    }
}

}  // namespace

/// Turns one layout into objects.
class LayoutBuilder {
public:
    static Object* Instantiate(const Element& root, Object* parent) {
        if (!parent) parent = SceneTree::Scene();
        // The new root will be the child at this index, both for the result and for the cleanup
        // after an error.
        const int index = parent->ChildCount();
        LayoutBuilder builder;
        try {
            builder.BuildTemplate(root, {}, {}, *parent);
        } catch (const LayoutError&) {
            // The error may come before the root object was added, and then there is nothing to
            // destroy.
            if (parent->ChildCount() > index) parent->Child(index)->Destroy();
            throw;
        }
        Object* built = parent->Child(index);
        SceneTree::Create(builder.components);
        return built;
    }

private:
    // A given attribute that names a parameter goes into the scope. The others become overrides
    // for the template's root, except those already used, such as the `layout` of an include.
    // `scope` and `content` live in this call, which is long enough because everything that points
    // at them is built before it returns.
    void BuildTemplate(const Element& root, const Attributes& given, std::vector<Content> content, Object& parent) {
        Scope scope = DeclareParameters(root);
        scope.slot = &content;
        Attributes overrides;
        for (const auto& entry : given.Entries()) {
            if (const auto parameter = scope.parameters.find(entry.name); parameter != scope.parameters.end()) {
                parameter->second = entry.value;
            } else if (!entry.used) {
                overrides.Set(entry);
            }
        }
        // Takes the user's content when the template has no slot of its own.
        const std::vector<Element> finalSlot{{.tag = "slot"}};
        // The extra slot comes after the root's own children. If one of them was a slot, the
        // content is already taken and this one adds nothing.
        At(root, [&] { Build(root, scope, overrides, {{&root.children, &scope}, {&finalSlot, &scope}}, parent); });
    }

    void Build(const Element& element, const Scope& scope, const Attributes& overrides, std::vector<Content> content,
               Object& parent) {
        if (++nesting > maxNesting) throw LayoutError("a layout includes itself");
        // Stays set through a chain of templates until BuildObject takes it, so an object's source
        // is the file that asked for it, not the template's.
        if (!outermost) outermost = &element;
        const Attributes attributes = Resolve(element, scope, overrides);
        if (element.tag == "node" || element.tag == "screen" || factoriesByName.contains(element.tag)) {
            BuildObject(element, WithStyles(element.tag, attributes), content, parent);
        } else {
            // A tag such as `<button>` loads "widgets/button", unless a component is registered
            // under that name. An include has to give its `layout`, and reading it here keeps it
            // from being passed on to the root.
            std::string layout = "widgets/" + element.tag;
            if (element.tag == "include" && !attributes.Read("layout", layout)) attributes.Reject("layout");
            BuildTemplate(LayoutLibrary::Get().Load(layout), attributes, std::move(content), parent);
        }
        --nesting;
    }

    void BuildObject(const Element& element, const Attributes& attributes, const std::vector<Content>& content,
                     Object& parent) {
        Object& object = *parent.AddChild();
        object.source = std::exchange(outermost, nullptr)->file;
        // Set before ConfigureObject, so that a `layer` attribute can still choose another layer.
        if (element.tag == "screen") {
            object.SetScreen(true);
            object.SetLayer(Layer::UI);
        }
        ConfigureObject(object, attributes);
        AddComponents(object, element.tag, attributes);
        // This has to wait until the object and its components have read what they know. Entries
        // from styles arrive marked and pass unread.
        for (const auto& entry : attributes.Entries()) {
            if (!entry.used) throw LayoutError(fmt::format("<{}> has no attribute \"{}\"", element.tag, entry.name));
        }
        BuildContent(content, object);
        for (const auto& component : object.components) components.push_back(component.get());
    }

    // The tag's own component comes first, then those that an attribute brings in, then those
    // listed in `component`. Each is configured as soon as it is attached, before the next one
    // exists.
    static void AddComponents(Object& object, std::string_view tag, const Attributes& attributes) {
        const auto add = [&](ComponentFactory factory) { object.Attach(factory())->Configure(attributes); };
        if (const auto own = factoriesByName.find(tag); own != factoriesByName.end()) {
            add(own->second);
            // `enabled` goes to the tag's own component, which is the front one because the object
            // was new.
            attributes.Read("enabled", object.components.front()->enabled);
        }
        for (const auto& [attribute, factory] : factoriesByAttribute) {
            // Has also marks the attribute as used, even if the component does not read it.
            if (attributes.Has(attribute)) add(factory);
        }
        std::string names;
        attributes.Read("component", names);
        for (const std::string_view name : SplitWords(names)) {
            const auto named = factoriesByName.find(name);
            if (named == factoriesByName.end()) throw LayoutError(fmt::format("there is no component \"{}\"", name));
            add(named->second);
        }
    }

    void BuildContent(const std::vector<Content>& content, Object& parent) {
        for (const auto& [elements, scope] : content) {
            // Each list is built with the scope it was written in, so content put into a
            // template's slot sees its writer's parameters and not the template's.
            for (const Element& element : *elements) At(element, [&] { BuildChild(element, *scope, parent); });
        }
    }

    void BuildChild(const Element& element, const Scope& scope, Object& parent) {
        // Emptying the slot first makes sure that its content is built once. Copies of a scope
        // made for `repeat` share the pointer, so the first slot reached takes everything.
        if (element.tag == "slot") return BuildContent(std::exchange(*scope.slot, {}), parent);
        const bool repeats = element.attributes.Has("repeat");
        // Copies get a scope of their own in which `i` counts from 0 and hides an outer `i`.
        // CountOf is asked with the outer scope, so `if` is decided once for all copies and cannot
        // use their number.
        Scope numbered = repeats ? scope : Scope{};
        for (int i = 0, count = CountOf(element, scope); i < count; ++i) {
            numbered.parameters["i"] = std::to_string(i);
            const Scope& inner = repeats ? numbered : scope;
            Build(element, inner, {}, {{&element.children, &inner}}, parent);
        }
    }

    /// In the order of creation: children before their parent.
    std::vector<Component*> components;
    /// The element that asked for the object being built, through however many templates.
    const Element* outermost = nullptr;
    int nesting = 0;
};

Object* Instantiate(std::string_view layout, Object* parent) {
    return LayoutBuilder::Instantiate(LayoutLibrary::Get().Load(layout), parent);
}

// "(text)" stands in for the file name in error messages.
Object* InstantiateXml(std::string_view xml, Object* parent) {
    return LayoutBuilder::Instantiate(LayoutLibrary::Get().Parse(xml, "(text)"), parent);
}

// A second registration under the same name replaces the first.
void RegisterComponent(std::string name, ComponentFactory factory) {
    factoriesByName[std::move(name)] = factory;
}

void RegisterComponentForAttribute(std::string attribute, ComponentFactory factory) {
    factoriesByAttribute[std::move(attribute)] = factory;
}

}  // namespace gw
