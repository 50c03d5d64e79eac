#pragma once

#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Chooses how many levels a purchase buys: at first one. Template: `multiple-row`.
class MultipleRow : public Component {
public:
    /// The player has chosen another multiple.
    Event<> OnChange;

    int Multiple() const;

protected:
    void OnCreate() override;

private:
    void OnClickMultipleUpgradeBtn(int order);
    void ShowChosen();

    int multipleUpgradeOrder = 0;
};

}  // namespace gw
