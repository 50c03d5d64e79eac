#pragma once

#include "army/stats/army_stats.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The defence gun: a shutter opens on the view from its turret, and it fires at its crosshair until it is empty.
class GunDefenseControl : public Singleton<GunDefenseControl> {
public:
    static inline Event<> OnRunOutOfBullet;

    void SetupGunDefense();
    int TotalBullet() const { return totalBullet; }
    /// Raises OnRunOutOfBullet when the count becomes 0, before it is stored.
    void SetTotalBullet(int value);

protected:
    void OnCreate() override;

private:
    Task Open();
    Task Fire();
    void Shoot();
    void SetOffGun();
    Task Close();

    GunStats stats;
    int totalBullet = 0;
    bool isOpen = false;
    Handle<Object> defensePanel;
    Handle<Object> door;
    Handle<Object> gun;
    Handle<Object> cover;
    Handle<Object> crosshair;
};

}  // namespace gw
