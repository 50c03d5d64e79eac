#pragma once

#include "ui/panels/full_size_panel.hpp"

namespace gw {

/// A screen that opens over the barrack: recruitment, a tank's levels, fusion.
class ArmySubPanel : public FullSizePanel {
public:
    /// An override calls this first.
    void ShowPanel() override;
};

}  // namespace gw
