#pragma once

#include "economy/buildings/construction_type.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// One tile of the list of city upgrades. A tap opens the upgrade dialog.
class UpgradeLvTw : public Component {
public:
    /// No other construction may outgrow it.
    static constexpr ConstructionType requireConstruction = ConstructionType::Of(BuildingType::MainBuilding);

    /// A tile shows its construction's level anew: as the scene starts, and after each upgrade.
    static inline Event<ConstructionType> AfterUpdateInfor;

    const ConstructionType constructionType;

    explicit UpgradeLvTw(ConstructionType type) : constructionType(type) {}

    void UpdateLv();
    bool IsEligibleUpgrade() const;

protected:
    void OnCreate() override;

private:
    void OnClick();
};

}  // namespace gw
