#pragma once

#include <vector>

#include "economy/gold_mine/factory_production.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class Image;
class MoneyUp;
class ParticleSystem;
struct TextData;

/// What floats round a running factory: the bubble of its products, its bars, its labels and its floating amounts.
class FactoryOverlay : public Component {
public:
    Handle<Button> productCapacityObj;

    /// `roof` is the top of the building, in world units from its foot.
    void Show(const FactoryProduction& production, int slot, Vec2 roof);

    /// The bar of the running cycle, which its factory fills in every step.
    Image* CycleBar() const { return productProgressImage; }
    void ShowProduct(const FactoryProduction& production, const Product& product);
    void ShowCollected(const FactoryProduction& production, const std::vector<Currency>& collected);
    /// After a purchase.
    void ShowLevels(const FactoryProduction& production);

    void SetStatusBarShown(bool shown) { statusBar->SetActive(shown); }
    void SetLabelsShown(bool shown) { upgradeInformationPanel->SetActive(shown); }

protected:
    void OnCreate() override;

private:
    void ShowContainers(const FactoryProduction& production);
    void SetCapacityFill(float fill);
    Task AnimNoticeCapacity();
    Task AnimX2(int factor);

    Handle<Object> statusBar;
    Handle<Object> upgradeInformationPanel;
    Handle<Image> productProgressImage;
    Handle<Image> capacityProgressImage;
    Handle<Object> fullImage;
    Handle<Object> x2Image;
    Handle<MoneyUp> moneyUp;
    Handle<ParticleSystem> coins;
    TaskHandle swing;
    TaskHandle criticalMark;
};

/// "Lv. 4", or the word for a line at its maximum.
TextData LevelText(const GoldFactoryData& factory, FactoryLine line);

}  // namespace gw
