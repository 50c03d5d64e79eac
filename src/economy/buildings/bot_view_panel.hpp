#pragma once

#include <array>

#include "core/language/text_data.hpp"
#include "core/number/number.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class BuildingManager;
class ResourceHouseManagerBase;

/// A price in gold, and the same in diamonds.
using BuildPrices = std::array<Number, 2>;

/// The home scene's bottom sheet. While it is open the map holds still, with the spotlight on the sheet's subject.
class BotViewPanel : public Singleton<BotViewPanel> {
public:
    static inline Event<> OnOpen;

    /// False also in a scene that has none.
    static bool IsOpen() { return Instance && Instance->isOpenBotViewPanel; }

    /// After either of these two, the caller binds `BuyBuildingBotViewPanel::buyFactoryBtn`.
    static void OpenBuildFactory(const Object* factory, const BuildPrices& prices, int tier, int factoryNumber);
    static void OpenBuildMainTower(const BuildingManager* building, const BuildPrices& prices);
    static void OpenBuyResourcePanel(ResourceHouseManagerBase* house);
    static void OnClickCloseBotViewPanel();

protected:
    void OnCreate() override;

private:
    /// Shows one content and hides the others. A content lets go of its subject as it is hidden.
    void OpenBotViewPanel(Component* content, TextData title);

    Handle<Object> bgBotViewPanel;
    Handle<Object> contents;
    bool isOpenBotViewPanel = false;
};

}  // namespace gw
