#pragma once

#include <optional>

#include "economy/gold_mine/factory_production.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class AnimBuildTwControl;
class Button;
class FactoryLook;
class FactoryOverlay;
class Image;

/// One slot of the gold mine on the home map: first a construction site, then a factory that produces while the scene
/// stands. Layout: `gold_mine/factory`.
class GoldFactoryControl : public Component {
public:
    int orderNumberOfGoldFactory = 0;

    /// What the houses and the running cards do for every factory right now.
    static FactoryBoosts Boosts();

    /// False for a site, and while it is being built or rebuilt.
    bool IsRunning() const { return production.has_value(); }
    /// Only while it runs.
    const FactoryProduction& Production() const { return production.value(); }

    /// Starts it as the factory of its slot's record.
    void RunFactory();
    /// Stops it, leaving the building standing.
    void RemoveFactory();
    /// Makes it the site of the next factory.
    void SetupForBuild();
    /// Rebuilds it at the tier of its record, and starts it.
    void SetupForUpgrade(Action onDone);

    /// Adds levels that have been paid for.
    void UpgradeLine(FactoryLine line, int levels);

    /// The bubble of its products, whose tap collects them.
    Button* Bubble() const;

    void OnClickGetProduct();
    /// Opens the sheet that sells this site.
    void OnClickBuildBtn();
    /// Opens the upgrade panel on this factory.
    void OnClickBuildingBtn();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BuyFactory(const Currency& price);
    void PlaceSite();
    void PlayBuild(Action onDone);
    void OnAutoCollectChange(bool isOn);
    void Bounce();
    std::shared_ptr<GoldFactoryData> Record() const;

    std::optional<FactoryProduction> production;
    Handle<FactoryLook> look;
    Handle<FactoryOverlay> overlay;
    /// The overlay's bar of the cycle, held here so that a step reaches it without the overlay.
    Handle<Image> cycleBar;
    Handle<AnimBuildTwControl> site;
};

}  // namespace gw
