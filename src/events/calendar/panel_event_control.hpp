#pragma once

#include <memory>

#include "core/toolbox/number_notification.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The badges of the events, for one visit at home: on the banners' go buttons, and their sum on the HUD's button.
class PanelEventControl : public Singleton<PanelEventControl> {
public:
    using Note = std::shared_ptr<NumberNotification::Note>;

    NumberNotification notifControl;
    Note eventNote;
    /// Name one as a parent of your own note, while its event runs.
    Note xDiamondNote;
    Note noelPotionNote;
    Note salePotionNote;
    Note noelWheelNote;

protected:
    void OnCreate() override;

private:
    Note AddBannerNote(const std::string& banner, bool showsNumber);
};

}  // namespace gw
