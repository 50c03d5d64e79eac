#pragma once

#include "core/number/number.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The store's potion packs, which cost half while a potion event runs, and the gift box above them.
class PotionGiftControl : public Component {
public:
    static constexpr int packCount = 9;

    static Number PotionsInPackage(int pack);
    /// The full price.
    static Number RequiredDiamond(int pack);

protected:
    void OnCreate() override;

private:
    Object* Pack(int pack) const;
    void InitNote();
    void InitEventBanner();
    void UpdateEventTime();
    void SetupPackages(bool isHalfPrice);
    void OnClickBuyPgBtn(int pack);
};

}  // namespace gw
