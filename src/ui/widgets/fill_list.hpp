#pragma once

#include "platform/engine/layout/layout.hpp"

namespace gw {

/// Shows one child of `content` for each item, and calls `show(view, item)` with the component View of its root (or
/// with the Object). Children are built from `layout` as needed and reused; those left over are hidden.
template <class View = Object, class Items, class Show>
void FillList(Object* content, std::string_view layout, const Items& items, Show show) {
    int index = 0;
    for (const auto& item : items) {
        if (index == content->ChildCount()) Instantiate(layout, content);
        Object* child = content->Child(index++);
        child->SetActive(true);
        show(*child->Find<View>(""), item);
    }
    for (; index < content->ChildCount(); ++index) content->Child(index)->SetActive(false);
}

}  // namespace gw
