#pragma once

#include "ui/panels/full_size_panel.hpp"

namespace gw {

class BuildingManager;

/// The parent of the army's screens, which joins them to the barrack in the city.
class PanelArmiesUpgradeDisplay : public Singleton<PanelArmiesUpgradeDisplay, FullSizePanel> {
public:
    Handle<BuildingManager> building;

protected:
    void OnCreate() override;
};

}  // namespace gw
