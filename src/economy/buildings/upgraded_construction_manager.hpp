#pragma once

#include <vector>

#include "economy/buildings/construction_type.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class UpgradeLvTw;

/// The Main Building's panel: every kind of house and every building that has levels.
class UpgradedConstructionManager : public Singleton<UpgradedConstructionManager, FullSizePanel> {
public:
    /// The Main Building is the first.
    std::vector<Handle<UpgradeLvTw>> listUpgradeLvTw;

    void OpenPanel(bool anim = true) override;
    /// Its place in the list, or -1.
    int GetIndexConstruction(ConstructionType type) const;
    /// Scrolls to a tile.
    void SetPosInList(int index);

protected:
    void OnCreate() override;
    void OnStart() override;
    int StartOrder() const override;

private:
    void AddTile(std::string_view layout, std::string_view parentId, ConstructionType type);
};

}  // namespace gw
