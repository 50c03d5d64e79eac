/*
 * Collects its buttons on creation, marks one as chosen by its picture, and raises OnSelect only
 * for a tap on another tab.
 */
#include "ui/widgets/tab_row.hpp"

#include "platform/engine/canvas/button.hpp"

namespace gw {

void TabRow::OnCreate() {
    for (Button* tab : GetObject()->GetAll<Button>()) {
        // The index is taken before the button is added, so the first gets 0.
        tab->OnClick.Subscribe(this, [this, index = static_cast<int>(tabs.size())] { OnTap(index); });
        tabs.emplace_back(tab);
    }
    Select(0);
}

void TabRow::Select(int index) {
    selected = index;
    for (Button* tab : tabs) tab->SetPicture(tab->GetObject() == Tab(index) ? "ui/tab_on" : "ui/tab_off");
}

Object* TabRow::Tab(int index) const {
    return tabs.at(static_cast<std::size_t>(index))->GetObject();
}

void TabRow::OnTap(int index) {
    if (index == selected) return;
    Select(index);
    OnSelect.Raise(index);
}

}  // namespace gw
