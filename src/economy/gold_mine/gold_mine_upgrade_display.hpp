#pragma once

#include <array>

#include "economy/gold_mine/factory_production.hpp"
#include "ui/panels/full_size_panel.hpp"

namespace gw {

class Button;
class GoldFactoryControl;
class GoldMineUpgradeView;
class Image;
class MultipleRow;
class Text;

/// The panel on which the player buys a factory's levels, one factory at a time.
class GoldMineUpgradeDisplay : public Singleton<GoldMineUpgradeDisplay, FullSizePanel> {
public:
    /// By line. All of them are always in view.
    std::array<Handle<GoldMineUpgradeView>, factoryLineCount> goldMineUpgrade;
    /// Leads to the next tier.
    Handle<Button> upgradeBtn;
    /// Null until a factory has been shown.
    Handle<GoldFactoryControl> currentGoldMine;

    /// Does nothing for a factory that is still being built.
    void OpenGoldFactoryUpgrade(GoldFactoryControl* goldFactory, bool anim = true);

    void ShowPanel() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Whether it is open on a running factory.
    bool IsShowingFactory() const;
    /// The nearest running factory before (-1) or after (1) the shown one, or null.
    GoldFactoryControl* Neighbour(int direction) const;

    void SetupGoldFactoryUpgradePanel(GoldFactoryControl* goldFactory);
    void Turn(int direction);
    void SlidePicture(int direction);

    void Refresh();
    void UpdateBonus();
    void UpdateBuffs();
    void UpdateAutoCollect();

    UpgradeOffer Offer(FactoryLine line) const;
    void UpgradeGoldMine(FactoryLine line);
    void DoBonus(int diamonds);
    void OpenTierDialog();

    Handle<MultipleRow> multiples;
    Handle<Button> previousBtn;
    Handle<Button> nextBtn;
    Handle<Button> autoCollectBtn;
    /// The picture on show, and the one that slid out last.
    Handle<Image> factoryImage;
    Handle<Image> spareImage;
    Handle<Image> productProgressBar;
    Handle<Image> capacityProgressBar;
    Handle<Text> capacityText;
};

}  // namespace gw
