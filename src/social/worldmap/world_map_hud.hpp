#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class Text;

/// The world map's buttons and its energy timer. It dims the map by itself while a panel is open.
class UICanvas1WorldMap : public Singleton<UICanvas1WorldMap> {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BindButtons();
    void UpdateDisplayEnergy();
    void OnTimeEnergyChange(int seconds);
    void SetEnergyTurbo(bool on);
    void TurboIconAnim();

    Handle<Object> energyTimer;
    Handle<Text> energyTimeText;
    Handle<Button> energyTurbo;
    Handle<Object> turboIcon;
    Handle<Object> openSearchPanelBtn;
    Handle<Object> bgPanel;
};

/// The world map's back button, which stands over the camp panel.
class UICanvas3WorldMap : public Component {
protected:
    void OnCreate() override;
};

}  // namespace gw
