#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A parcel left on the map by a train or the helicopter. It lies there until a tap sends its gold to the bar.
class MapGift : public Component {
public:
    void Leave(Vec2 place);

protected:
    void OnCreate() override;

private:
    void OnClickGift();
    Task Hop();
};

}  // namespace gw
