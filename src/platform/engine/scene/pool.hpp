#pragma once

#include <string>
#include <vector>

#include "platform/engine/layout/layout.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Hands out objects made from one template and takes them back hidden. T is the component at the template's root.
template <class T>
class Pool {
public:
    Pool() = default;
    explicit Pool(std::string layout) : layout(std::move(layout)) {}

    /// An active one, as the last child of `parent`. A reused one is as it was when it came back.
    T* Take(Object* parent) {
        while (!idle.empty()) {
            T* item = idle.back();
            idle.pop_back();
            if (!item) continue;
            item->GetObject()->SetParent(parent);
            item->SetActive(true);
            return item;
        }
        T* item = Instantiate<T>(layout, parent);
        item->SetActive(true);
        return item;
    }

    /// Giving one back twice does nothing.
    void Release(T* item) {
        for (const Handle<T>& other : idle) {
            if (other == item) return;
        }
        item->SetActive(false);
        idle.emplace_back(item);
    }

private:
    std::string layout;
    std::vector<Handle<T>> idle;
};

}  // namespace gw
