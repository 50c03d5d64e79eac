#pragma once

#include <array>

#include "ui/panels/full_size_panel.hpp"

namespace gw {

class Button;

/// The frame that the gold mine's upgrade panel and the army's screens share.
class PanelUpgradeControl : public Singleton<PanelUpgradeControl, FullSizePanel> {
public:
    /// How many levels one purchase may buy.
    static constexpr std::array multipleUpgradeCoeff{1, 10, 20, 50};

    /// Leads to the honorable building. Each page shows or hides it as it comes up.
    Handle<Button> bannerBtn;

protected:
    void OnCreate() override;
};

}  // namespace gw
