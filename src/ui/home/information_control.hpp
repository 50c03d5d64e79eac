#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The home scene's top bar. Over a full-size panel it gets a ground, and a back button in the player's place.
class InformationControl : public Singleton<InformationControl> {
public:
    Handle<Button> settingBtn;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetBgInforBar(bool isOpen);
    Task SpinGoldIcon();
};

}  // namespace gw
