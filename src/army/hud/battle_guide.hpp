#pragma once

#include <optional>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Leads a new player through deploying, merging and the bonus, and unlocks each soldier type as it first appears.
class BattleGuide : public Component {
protected:
    void OnStart() override;

private:
    void InitTutorial();
    void FocusSpawnButton();
    void OnSpawnTap();
    Task RefocusSpawnButton();
    void OnClickBonusBtnGuide();

    void OnSoliderReady(int id);
    void Unlock(int id);
    void AnnounceSpecialFeatures();
    void SuggestMerge(int id);
    void OnSoliderSpawn(int id);
    void EndMergeHint();
    void SetBlackPanel(bool isOn);

    bool isSpawnGuide = false;
    TaskHandle refocus;
    /// The type whose pair stands out of the darkening.
    std::optional<int> hintedId;
};

}  // namespace gw
