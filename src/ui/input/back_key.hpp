#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Answers the back key in every scene by closing what is in front: a dialog, else a bottom sheet, else a panel.
class BackKey : public Component {
protected:
    void OnCreate() override;
};

}  // namespace gw
