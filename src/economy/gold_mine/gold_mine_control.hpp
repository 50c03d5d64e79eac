#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/time/clock_manager.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class GoldFactoryControl;

/// The gold mine on the home map: its slots, the site of the next factory, and auto-collect.
class GoldMineControl : public Singleton<GoldMineControl> {
public:
    /// A factory that has just been bought starts to run.
    static inline Event<> OnHasNewFactory;
    /// A factory has put a product into its bubble, which waits for a tap.
    static inline Event<GoldFactoryControl*> OnProductWaiting;
    /// A factory's products have been taken, by a tap on it or by auto-collect.
    static inline Event<> OnCollected;
    /// It has been started, or has run out. Resuming on arrival raises nothing.
    static inline Event<bool> OnAutoCollect;
    /// With the seconds left.
    static inline Event<int> OnAutoCollectChangeTime;

    /// The seconds that one ad buys.
    static constexpr int autoCollectTime = 600;

    /// The construction site, or null when every slot is built.
    Handle<GoldFactoryControl> nextGoldFactory;
    /// The one that started to run last.
    Handle<GoldFactoryControl> lastGoldFactory;

    static bool IsMaxFactory() { return Instance->data->NumberFactory() == factorySlotCount; }
    static bool IsAutoCollect() { return Instance->data->autoCollectTime > 0; }
    /// The factory or the site in a slot, or null.
    static GoldFactoryControl* GetFactory(int orderNumber);

    const GoldMineData& Data() const { return *data; }

    /// The price of the next factory in gold, and in diamonds.
    std::array<Number, 2> PriceOfFactory() const;
    /// Whether the player's level allows the next factory. If not, it says so.
    bool CheckBuildFactory() const;
    /// Opens a site in the first free slot, if there is one.
    void SetupNextSlot();

    /// Raises the tier of a factory, which has been paid for, and shows its rebuilding once the dialogs have closed.
    void UpgradeFactory(int factoryOrder);

    /// Offers auto-collect, and a package of cards with it, for an ad.
    static void OpenDialogAutoCollect();
    void StartAutoCollect();

protected:
    void OnCreate() override;

private:
    void SetupAllAvailableFactories();
    GoldFactoryControl* AddSlot();
    void SetFactoryPrice();
    void UpdatePrice();
    Task ShowRebuilding(GoldFactoryControl* factory);
    void RunCountTimeAutoCollect();
    void ActionOnAutoCollect(bool isOn);

    /// The record as it was on arrival: one that replaces it meanwhile belongs to the next visit.
    std::shared_ptr<GoldMineData> data;
    std::vector<Handle<GoldFactoryControl>> slots;
    ClockManager autoCollectClock{this};
};

}  // namespace gw
