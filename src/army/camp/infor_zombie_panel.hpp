#pragma once

#include <string>

#include "platform/engine/math.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

/// Shows a zombie camp of the world map, takes a difficulty and starts the battle.
/// Layout: battle/camp_panel, inside a `panel-tree`.
class InforZombiePanel : public Singleton<InforZombiePanel, FullSizePanel> {
public:
    /// `level` is the camp's round, and `position` its place on the map.
    void OpenInforZombiePanel(int level, const std::string& campName, Vec2 position);

protected:
    void OnCreate() override;

private:
    void SetupPanel(int level, const std::string& campName, Vec2 position);
    void UpdateLevelOfDifficult(int level);
    void Attack();
};

}  // namespace gw
