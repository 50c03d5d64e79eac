#pragma once

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Makes a button that calls AdManager::ShowRewardAd show what it costs. Use the template `ad-button`, or add this
/// component and an `ad-price` to a button of any other shape.
class AdsButton : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override { ShowPrice(); }

private:
    void ShowPrice();

    Picture adsSprite;
};

}  // namespace gw
