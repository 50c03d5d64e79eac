#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class MultipleRow;

/// The barrack's soldier tab: a row for each unlocked type.
class SoldiersUpgradeDisplay : public Component {
public:
    void InitPanel();

protected:
    void OnCreate() override;

private:
    void UpdatePrices();

    Handle<Object> content;
    Handle<MultipleRow> multiples;
};

}  // namespace gw
