#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The store's two card packs, each of which costs an ad and then cools down.
class TechGiftControl : public Singleton<TechGiftControl> {
public:
    /// The pack that holds free spins.
    static constexpr int spinPack = 0;

    static RewardCards PackageCards(int pack);
    Button* PackageBtn(int pack) const;

protected:
    void OnCreate() override;
    void OnStart() override { InitPackVideoReward(); }

private:
    Object* Slot(int pack) const;
    void InitPackVideoReward();
    void ShowCooldown(int pack);
    void ShowContents();
    void OnClickPackage(int pack);
    static void Receive(int pack);
};

}  // namespace gw
