#pragma once

#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// A row of tabs, of which one is chosen: at first the first. Template: `tab-row`, round some `tab`s.
class TabRow : public Component {
public:
    /// The player has chosen another tab.
    Event<int> OnSelect;

    int Selected() const { return selected; }
    /// Shows a tab as the chosen one, and tells nobody.
    void Select(int index);
    /// For hanging a badge on.
    Object* Tab(int index) const;

protected:
    void OnCreate() override;

private:
    void OnTap(int index);

    std::vector<Handle<Button>> tabs;
    int selected = 0;
};

}  // namespace gw
